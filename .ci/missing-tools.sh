# SPDX-License-Identifier: MIT
# The missing-tools stage.
about="a tool half installed: the consumer tests of the test tree skip with the install line, never fail"

follows=range-libraries
# shellcheck source=lib/test-tree.sh
source .ci/lib/test-tree.sh

stage_needs() {
  need_test_tree_packages
}

stage_steps() {
  test_tree
  tools/check-missing-tools build/test "$scratch/missing-tools"
}
