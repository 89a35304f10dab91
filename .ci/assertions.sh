# SPDX-License-Identifier: MIT
# The assertions stage.
about="the unit and program tests at -O3 and -O2 with _GLIBCXX_ASSERTIONS: checks in optimised code"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang
}

stage_steps() {
  cmake --workflow --preset test-assertions
  cmake --workflow --preset test-assertions-o2
}
