# SPDX-License-Identifier: MIT
# The valgrind stage.
about="valgrind memcheck of the program and every test binary of the test tree: no error, no leak"

follows=range-libraries
# shellcheck source=lib/test-tree.sh
source .ci/lib/test-tree.sh

stage_needs() {
  need_test_tree_packages
  need_packages valgrind
}

stage_steps() {
  test_tree
  tools/page-commands --run contributing-valgrind
}
