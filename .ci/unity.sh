# SPDX-License-Identifier: MIT
# The unity stage.
about="unity builds with g++ and clang++: the unit and program tests pass, the sources really combined"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang librange-v3-dev libboost-dev
}

stage_steps() {
  tools/check-unity-builds "$scratch/unity"
}
