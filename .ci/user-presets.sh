# SPDX-License-Identifier: MIT
# The user-presets stage.
about="the release and release-clang presets configure without a CMake warning"
# Debian 12's CMake 3.25 is the oldest a user has.
releases=(trixie bookworm)

stage_needs() {
  need_packages "${base_packages[@]}" clang
}

stage_steps() {
  local preset
  for preset in release release-clang; do
    cmake --preset "$preset" -B "$scratch/preset-$preset" >"$scratch/preset-$preset.log" 2>&1
    if grep -q 'CMake Warning' "$scratch/preset-$preset.log"; then
      cat "$scratch/preset-$preset.log"
      echo "the $preset preset warns" >&2
      exit 1
    fi
    echo "$preset: no warning"
  done
}
