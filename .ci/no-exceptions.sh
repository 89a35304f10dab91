# SPDX-License-Identifier: MIT
# The no-exceptions stage.
about="the unit and program tests built with -fno-exceptions"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang
}

stage_steps() {
  cmake --workflow --preset test-no-exceptions
}
