# SPDX-License-Identifier: MIT
# The windows-x86 stage.
about="Windows x86: every test under 32-bit Wine; the win32 ZIP's program runs; an install of DLLs and static libraries, each taken in by the consumer"
# shellcheck source=lib/windows.sh
source .ci/lib/windows.sh

stage_needs() {
  need_architecture i386
  need_packages "${base_packages[@]}" g++-mingw-w64-i686-posix wine32:i386 wine32-preloader:i386 googletest unzip llvm
}

stage_steps() {
  cmake --workflow --preset windows-x86
  check_windows_zip build/windows-x86 win32
  # An install of both kinds, DLLs and static libraries, as the consumer
  # under 32-bit Wine takes each, the DLLs' exports and the program's
  # imports; the tests' binaries, and so their imports, are the static
  # tree's.
  local tree=$scratch/windows-x86-both-kinds
  cmake --preset windows-x86 -B "$tree" -D LISTA_BUILD_STATIC_AND_SHARED=ON >/dev/null
  cmake --build "$tree" --target lista lista_list lista_list_static lista_util lista_util_static \
    >/dev/null
  echo "windows-x86 of both kinds:"
  ctest_quietly "$tree" -L '^(consumer|package)$' \
    -E '^Windows\.ImportsOnlyWindowsOwnDlls\.lista_[a-z_]+_(tests|replay)$'
}
