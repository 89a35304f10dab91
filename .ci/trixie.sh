# SPDX-License-Identifier: MIT
# The trixie stage: the README's commands on a brand-new machine. The
# stages that run on Debian 13 (trixie@..., .ci/run --list) prove the rest
# there, with every tool installed.
about="in a fresh minimal Debian 13: the README's install line, build-and-run (the report byte for byte), iconv and test commands, and docs/using.md's install"
releases=()

# What the test tree's tests use beyond the README's requirements: the
# same packages as the test stage's.
trixie_test_packages=("${consumer_packages[@]}" "${range_packages[@]}" "${toolchain_packages[@]}"
  "${release_packages[@]}" "${page_packages[@]}" gdb)

stage_needs() {
  need_packages "${root_packages[@]}" "${page_packages[@]}"
}

stage_steps() {
  local root=$scratch/trixie report=$scratch/root-build-and-run.log printed
  [[ $(tools/page-commands readme-requirements) == "apt-get update && apt-get install -y "* \
    && $(tools/page-commands readme-build-and-run) == *lista ]] \
    || { echo "README.md's install line or build-and-run line is not one for a fresh root" >&2; exit 1; }
  make_stage_root trixie
  root_block requirements readme-requirements
  # The report is what the README's command prints last.
  root_block build-and-run readme-build-and-run
  tail -c "$(stat -c %s tests/data/report.expected)" "$report" | cmp - tests/data/report.expected \
    || { echo "the program's report in trixie differs from tests/data/report.expected" >&2; exit 1; }
  echo "the report is tests/data/report.expected, byte for byte"
  root_block report-utf8 readme-report-utf8
  printed=$(page_block_lines readme-report-utf8)
  iconv -f WINDOWS-1250 -t UTF-8 tests/data/report.expected \
    | cmp - <(tail -n +$((printed + 1)) "$scratch/root-report-utf8.log") \
    || { echo "README.md's iconv line did not print the report in UTF-8" >&2; exit 1; }
  echo "README.md's iconv line prints the report in UTF-8"
  # docs/using.md's install, of the tree the README's command built.
  root_block using-install using-install '<dir>=/tmp/installed'
  in_root "$root" 'ls /tmp/installed/bin/lista /tmp/installed/lib/pkgconfig/lista.pc /tmp/installed/lib/cmake/lista/lista-config.cmake'
  root_step report "cmake -D PROGRAM=build/release/lista -D EXPECTED=tests/data/report.expected \
-D WORK_DIR=/tmp/report -P tests/run_report.cmake"
  # The README's test command, the test tree's optional tools installed
  # first, so that few of its tests skip.
  root_step test-packages "apt-get install -y -q --no-install-recommends ${trixie_test_packages[*]}"
  root_block test readme-test
}
