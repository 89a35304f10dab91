# SPDX-License-Identifier: MIT
# The libcxx stage.
about="the unit, program and consumer tests with clang++ and libc++, the std::ranges algorithms over values() where the libc++ has them (19)"
# Debian 12's libc++ 14 is the oldest a user has.
releases=(trixie bookworm)

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang libc++-dev libc++abi-dev \
    googletest
}

# The version of the machine's libc++, as _LIBCPP_VERSION gives it (190100
# for 19.1).
libcxx_version() {
  echo '#include <version>' | clang++ -stdlib=libc++ -x c++ -dM -E - \
    | sed -n 's/^#define _LIBCPP_VERSION //p'
}

stage_steps() {
  cmake --workflow --preset test-libcxx | tee "$scratch/test-libcxx.log"
  # libc++ 19 has the std::ranges algorithms, which the README names.
  if (($(libcxx_version) >= 190000)); then
    grep -E 'ValuesAlgorithms\.RangeAlgorithmsAcceptTheView \.*[ ]+Passed' "$scratch/test-libcxx.log" \
      || { echo "under libc++ $(libcxx_version) the std::ranges algorithms were not tried on values()" >&2; exit 1; }
  fi
  # docs/using.md's configure step for a program built with libc++, and
  # its build.
  tools/page-commands --run using-libcxx
  cmake --build build/libcxx >/dev/null
  echo "build/libcxx built"
}
