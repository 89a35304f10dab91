# SPDX-License-Identifier: MIT
# The test stage.
about="every test with g++ in Debug: the README's test command"

releases=(trixie bookworm)
# shellcheck source=lib/test-tree.sh
source .ci/lib/test-tree.sh

stage_needs() {
  need_test_tree_packages
}

stage_steps() {
  tools/page-commands --run readme-test
}
