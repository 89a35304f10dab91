# SPDX-License-Identifier: MIT
# The trixie stage: the README's commands on a brand-new machine. The
# stages that run on Debian 13 (trixie@..., .ci/run --list) prove the rest
# there, with every tool installed.
about="in a fresh minimal Debian 13: the README's install line, build-and-run (the report byte for byte), iconv and test commands (the test command with the README's requirements only), and docs/using.md's install"
releases=()

stage_needs() {
  need_packages "${root_packages[@]}"
}

stage_steps() {
  local root=$scratch/trixie report=$scratch/root-build-and-run.log printed
  [[ $(tools/page-commands readme-requirements) == "apt-get update && apt-get install -y "* \
    && $(tools/page-commands readme-build-and-run) == *lista ]] \
    || { echo "README.md's install line or build-and-run line is not one for a fresh root" >&2; exit 1; }
  make_stage_root trixie
  root_step requirements "tools/page-commands --run readme-requirements"
  # The report is what the README's command prints last.
  root_step build-and-run "tools/page-commands --run readme-build-and-run"
  tail -c "$(stat -c %s tests/data/report.expected)" "$report" | cmp - tests/data/report.expected \
    || { echo "the program's report in trixie differs from tests/data/report.expected" >&2; exit 1; }
  echo "the report is tests/data/report.expected, byte for byte"
  root_step report-utf8 "tools/page-commands --run readme-report-utf8"
  printed=$(page_block_lines readme-report-utf8)
  iconv -f WINDOWS-1250 -t UTF-8 tests/data/report.expected \
    | cmp - <(tail -n +$((printed + 1)) "$scratch/root-report-utf8.log") \
    || { echo "README.md's iconv line did not print the report in UTF-8" >&2; exit 1; }
  echo "README.md's iconv line prints the report in UTF-8"
  # docs/using.md's install, of the tree the README's command built.
  root_step using-install "tools/page-commands --run using-install '<dir>=/tmp/installed'"
  in_root "$root" 'ls /tmp/installed/bin/lista /tmp/installed/lib/pkgconfig/lista.pc /tmp/installed/lib/cmake/lista/lista-config.cmake'
  root_step report "cmake -D PROGRAM=build/release/lista -D EXPECTED=tests/data/report.expected \
-D WORK_DIR=/tmp/report -P tests/run_report.cmake"
  # The README's test command where only its requirements are installed:
  # the tests whose tools are missing skip.
  root_step test "tools/page-commands --run readme-test"
}
