# SPDX-License-Identifier: MIT
# The unusual-paths stage.
about="a source and build folder with spaces and non-ASCII letters: every test, Ninja and Makefiles"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang librange-v3-dev libboost-dev
}

stage_steps() {
  tools/check-unusual-paths "$scratch/unusual-paths"
}
