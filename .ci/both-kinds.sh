# SPDX-License-Identifier: MIT
# The both-kinds stage.
about="the consumer and package tests with both kinds of library, a multiarch libdir, no install RPATH"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang binutils
}

# A multiarch libdir and no install RPATH, as Debian's build asks for.
stage_steps() {
  local tree="$scratch/both-kinds" library
  cmake -S . -B "$tree" -G Ninja -D CMAKE_BUILD_TYPE=Debug -D CMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -D LISTA_BUILD_STATIC_AND_SHARED=ON -D CMAKE_INSTALL_LIBDIR="lib/$(g++ -print-multiarch)" \
    -D CMAKE_SKIP_INSTALL_RPATH=ON >/dev/null
  # The program and both kinds of each library: what the installs and the
  # exports take (the shared tree builds and runs the tests' binaries).
  cmake --build "$tree" --parallel "$stage_jobs" \
    --target lista lista_list lista_list_static lista_util lista_util_static >/dev/null
  ctest_quietly "$tree" -L '^(consumer|package)$'
  for library in list util; do
    ls "$tree/src/lista/$library/liblista_$library.a" \
      "$tree/src/lista/$library/liblista_$library.so.1"
  done
}
