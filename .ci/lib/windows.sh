# SPDX-License-Identifier: MIT
# What the Windows stages share.

windows_x64_packages=(g++-mingw-w64-x86-64-posix wine64 wine64-preloader googletest unzip)

# Runs the program of an unpacked Windows ZIP through the report check, and
# checks that the licence and the notices lie beside it.
check_windows_zip() {
  local build=$1 system=$2
  local zips=("$build"/lista-*-"$system".zip)
  ((${#zips[@]} == 1)) && [[ -f ${zips[0]} ]] \
    || { echo "expected one $system ZIP in $build, found: ${zips[*]}" >&2; exit 1; }
  local zip=${zips[0]} unpacked="$scratch/zip-$system"
  unzip -q "$zip" -d "$unpacked"
  unzip -l "$zip"
  local bin=$unpacked/$(basename "$zip" .zip)/bin
  for file in lista.exe README.md LICENSE NOTICE-winpthreads.txt; do
    [[ -f $bin/$file ]] || { echo "$zip has no bin/$file" >&2; exit 1; }
  done
  local wine
  wine=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
  [[ -n $wine ]] || { echo "no emulator in $build/CMakeCache.txt" >&2; exit 1; }
  local arch=()
  [[ $system == win32 ]] && arch=(WINEARCH=win32)
  env "${arch[@]}" WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all cmake \
    -D EMULATOR="$wine" -D PROGRAM="$bin/lista.exe" \
    -D EXPECTED=tests/data/report.expected -D LINE_END=CRLF -D WORK_DIR="$unpacked/report" \
    -P tests/run_report.cmake
}
