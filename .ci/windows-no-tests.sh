# SPDX-License-Identifier: MIT
# The windows-no-tests stage.
about="Windows without tests configures, builds and packages with no Wine; with tests, a missing Wine or preloader stops the configure step"

stage_needs() {
  need_packages "${base_packages[@]}" g++-mingw-w64-x86-64-posix
}

stage_steps() {
  # An emulator that does not exist: anything that ran Wine would fail.
  local no_wine=(-D LISTA_BUILD_TESTS=OFF -D CMAKE_CROSSCOMPILING_EMULATOR=/nonexistent/wine64)
  cmake --preset windows -B "$scratch/windows-no-tests" "${no_wine[@]}" >/dev/null
  cmake --build "$scratch/windows-no-tests"
  (cd "$scratch/windows-no-tests" && cpack -G ZIP >/dev/null)
  ls "$scratch"/windows-no-tests/lista-*-win64.zip
  # With tests on, a Wine that cannot run them stops the configure step,
  # saying why. The stand-ins: a loader with no preloader beside it (Debian
  # ships that apart), and a script that starts one, as Debian's
  # /usr/bin/wine is, which is not taken for a loader.
  local stand_ins=$scratch/wine-stand-ins row emulator expected what
  mkdir -p "$stand_ins"
  printf '#!/bin/sh\nexit 1\n' >"$stand_ins/wine64"
  cp "$stand_ins/wine64" "$stand_ins/wine-stable"
  ln -sf wine-stable "$stand_ins/wine"
  chmod +x "$stand_ins/wine64" "$stand_ins/wine-stable"
  for row in \
      "/nonexistent/wine64|wineboot could not make|a missing Wine" \
      "$stand_ins/wine64|apt-get install wine64-preloader|a Wine loader without its preloader" \
      "$stand_ins/wine|wineboot could not make|a script that starts Wine, not looked into for a preloader"; do
    IFS="|" read -r emulator expected what <<<"$row"
    if cmake --preset windows -B "$scratch/windows-with-tests" -D CMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
        >"$scratch/with-tests.log" 2>&1 || ! grep -q "$expected" "$scratch/with-tests.log"; then
      cat "$scratch/with-tests.log"
      echo "with tests on, $what should stop the configure step with: $expected" >&2
      exit 1
    fi
    echo "with tests on, $what stops the configure step with: $expected"
    rm -rf "$scratch/windows-with-tests"
  done
}
