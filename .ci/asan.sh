# SPDX-License-Identifier: MIT
# The asan stage.
about="the unit and program tests under AddressSanitizer, LeakSanitizer and UBSan (clang++); clang-tidy and cppcheck find nothing in any source it compiles"
# Debian 12's clang 14, clang-tidy 14 and cppcheck 2.10 are the oldest a
# contributor has.
releases=(trixie bookworm)

# The asan tree also runs clang-tidy and cppcheck on every source it
# compiles, the benchmarks and the range-library tests among them
# (CMAKE_CXX_CLANG_TIDY, CMAKE_CXX_CPPCHECK).
stage_needs() {
  need_packages "${base_packages[@]}" "${range_packages[@]}" "${sanitizer_packages[@]}" \
    clang-tidy cppcheck libbenchmark-dev libglib2.0-dev
}

stage_steps() {
  tools/page-commands --run contributing-asan
}
