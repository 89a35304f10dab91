# SPDX-License-Identifier: MIT
# The range-libraries stage.
about="values() under range-v3 and Boost.Range, in the test tree"

follows=test
# shellcheck source=lib/test-tree.sh
source .ci/lib/test-tree.sh

stage_needs() {
  need_test_tree_packages
}

stage_steps() {
  test_tree
  # A tree configured before range-v3 and Boost were installed finds them now.
  cmake --preset test >/dev/null
  cmake --build --preset test --target lista_range_library_tests >/dev/null
  ctest --preset test --no-tests=error \
    -R 'RangeLibraryPipeline\.|^RangeV3\.|^BoostRange\.|lista_range_library_tests'
}
