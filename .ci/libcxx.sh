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
  # docs/using.md's configure step for a program built with libc++, its
  # build, and what the build took.
  page_command_quietly using-libcxx
  if ! cmake --build build/libcxx >"$scratch/libcxx-build.log" 2>&1; then
    cat "$scratch/libcxx-build.log"
    echo "build/libcxx, which docs/using.md's block configured, did not build" >&2
    exit 1
  fi
  built_with_libcxx build/libcxx
}

# Whether the tree was built with libc++: lista_util's functions take
# libc++'s types (std::__1::span, std::__1::basic_ostream), and the program
# loads libc++.so.1.
built_with_libcxx() {
  local tree=$1 symbols needed
  symbols=$(nm -C --defined-only "$tree/src/lista/util/liblista_util.a")
  [[ $symbols == *"std::__1::"* ]] \
    || { echo "$tree's liblista_util.a has no function of libc++'s types (std::__1::)" >&2; exit 1; }
  needed=$(readelf -d "$tree/lista")
  [[ $needed == *"(NEEDED)"*"[libc++.so.1]"* ]] \
    || { echo "$tree/lista does not load libc++.so.1:" >&2; echo "$needed" >&2; exit 1; }
  echo "$tree built with libc++: lista_util takes std::__1:: types, the program loads libc++.so.1"
}
