# SPDX-License-Identifier: MIT
# The shared stage.
about="the unit, program, package and consumer tests with shared libraries: exported symbols, consumers"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang binutils
}

stage_steps() {
  cmake --workflow --preset test-shared
}
