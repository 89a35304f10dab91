# SPDX-License-Identifier: MIT
# The hollow-emulator stage.
about="an emulator that runs nothing makes the tests fail"
# shellcheck source=lib/linux.sh
source .ci/lib/linux.sh

stage_needs() {
  need_packages "${base_packages[@]}" "g++-$(cpu_triple i386)" googletest
  need_linux_gtest
}

stage_steps() {
  local triple
  triple=$(cpu_triple i386)
  # Debug, the quickest to build: what fails does not hang on the build type.
  # shellcheck disable=SC2046 # options, one a word
  LISTA_CROSS_TRIPLE=$triple cmake --preset linux -B "$scratch/hollow" -D CMAKE_BUILD_TYPE=Debug \
    -D CMAKE_CROSSCOMPILING_EMULATOR=/bin/true $(linux_gtest_options "$triple") >/dev/null
  cmake --build "$scratch/hollow" >/dev/null
  if ctest --test-dir "$scratch/hollow" >"$scratch/hollow.log" 2>&1; then
    echo "ctest passed although the emulator ran nothing" >&2
    exit 1
  fi
  grep -E 'tests passed|\*\*\*Failed' "$scratch/hollow.log" | sed -n 1,8p
}
