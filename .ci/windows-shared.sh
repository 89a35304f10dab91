# SPDX-License-Identifier: MIT
# The windows-shared stage.
about="Windows x64 with DLLs: every test under Wine"
# shellcheck source=lib/windows.sh
source .ci/lib/windows.sh

stage_needs() {
  need_packages "${base_packages[@]}" "${windows_x64_packages[@]}" llvm
}

stage_steps() {
  cmake --workflow --preset windows-shared
}
