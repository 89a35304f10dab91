# SPDX-License-Identifier: MIT
# The windows stage.
about="Windows x64 (MinGW-w64): every test under Wine; the ZIP's program runs; the unit and program tests again with lista's checks on, the death tests among them"
# Debian 12's MinGW-w64 g++ 12 is the oldest a user has.
releases=(trixie bookworm)
# shellcheck source=lib/windows.sh
source .ci/lib/windows.sh

stage_needs() {
  need_packages "${base_packages[@]}" "${windows_x64_packages[@]}"
}

stage_steps() {
  tools/page-commands --run platforms-windows
  check_windows_zip build/windows win64
  # lista's checks on, so that the death tests run: they skip in Release.
  cmake --workflow --preset windows-checked
}
