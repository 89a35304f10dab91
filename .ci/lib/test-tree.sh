# SPDX-License-Identifier: MIT
# The test preset's tree, which test builds and range-libraries, valgrind
# and missing-tools (which follow it) reuse.

# What the test tree's tests take; gdb reads where the program's debug
# information puts its sources.
need_test_tree_packages() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" "${range_packages[@]}" \
    "${toolchain_packages[@]}" "${release_packages[@]}" gdb
}

# The tree, built again only where a source changed.
test_tree() {
  [[ -f build/test/CMakeCache.txt ]] || cmake --preset test >/dev/null
  cmake --build --preset test >/dev/null
}
