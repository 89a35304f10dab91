#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/page-commands on small trees made in a scratch folder, one a case:
# --check on a README.md and a .ci/run, which must pass or fail with the
# words given; then --run, which must stop at the first command that fails,
# replace placeholders, and run in the caller's folder.
#
#   tests/page_commands_cases.sh <tools/page-commands> <scratch-dir>
set -uo pipefail
tool=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0

# A tree with the tool, README.md ($2) and .ci/run ($3), in $work/$1.
make_tree() {
  local tree=$work/$1
  mkdir -p "$tree/tools" "$tree/.ci" "$tree/tests" "$tree/docs"
  cp "$tool" "$tree/tools/page-commands"
  printf '%b' "$2" >"$tree/README.md"
  printf '%b' "$3" >"$tree/.ci/run"
  : >"$tree/CONTRIBUTING.md"
  echo "$tree"
}

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

block='<!-- command: readme-a -->\n```sh\necho a\n```\n'
runner='tools/page-commands --run readme-a\n'

# check_case NAME README.md .ci/run EXPECT: --check must pass (EXPECT is
# PASS) or fail saying EXPECT.
check_case() {
  local name=$1 expect=$4 tree said status
  tree=$(make_tree "$name" "$2" "$3")
  said=$(bash "$tree/tools/page-commands" --check 2>&1)
  status=$?
  if [[ $expect == PASS ]]; then
    ((status == 0)) || fail "$name: --check failed where it must pass: $said"
  elif ((status == 0)); then
    fail "$name: --check passed where it must fail: $said"
  elif [[ $said != *"$expect"* ]]; then
    fail "$name: --check did not say '$expect' but: $said"
  fi
}
check_case named-and-run "Text.\n\n$block" "$runner" PASS
check_case not-run-here '<!-- not run here: a Windows console -->\n```bat\ndir\n```\n' "" PASS
check_case no-comment '```sh\necho a\n```\n' "$runner" "README.md:1: the sh block has no"
check_case bat-block-without-comment '```bat\ndir\n```\n' "" "README.md:1: the bat block has no"
check_case blank-line-after-the-comment '<!-- command: readme-a -->\n\n```sh\necho a\n```\n' "$runner" \
  "README.md:3: the sh block has no"
check_case no-runner "$block" "" \
  "README.md:2: no runner in .ci/, tools/ or tests/ names the block 'readme-a'"
check_case runner-names-a-longer-name "$block" 'tools/page-commands --run readme-a-b\n' \
  "names the block 'readme-a'"
check_case name-given-twice "$block$block" "$runner" \
  "README.md:6: the name 'readme-a' is given to two blocks"

# run_case NAME BLOCK ARGUMENT STATUS HOLDS LACKS: --run readme-a [ARGUMENT],
# from $work, must end with STATUS, and what the block printed must hold
# HOLDS and not LACKS (either may be empty).
run_case() {
  local name=$1 text=$2 status=$4 holds=$5 lacks=$6 tree args=() out got
  tree=$(make_tree "$name" "<!-- command: readme-a -->\n\`\`\`sh\n$text\n\`\`\`\n" "$runner")
  [[ -n $3 ]] && args=("$3")
  # What the block printed: the lines after the block, which --run prints.
  out=$(cd "$work" && bash "$tree/tools/page-commands" --run readme-a "${args[@]}" 2>&1 \
    | tail -n +"$(($(printf '%b\n' "$text" | wc -l) + 2))"; exit "${PIPESTATUS[0]}")
  got=$?
  ((got == status)) || fail "$name: --run ended with $got, not $status: $out"
  [[ -z $holds || $out == *"$holds"* ]] || fail "$name: --run did not print '$holds': $out"
  [[ -z $lacks || $out != *"$lacks"* ]] || fail "$name: --run printed '$lacks': $out"
}
run_case runs-every-line 'echo one\necho two' "" 0 $'one\ntwo' ""
run_case stops-inside-an-and-list 'false && true\necho reached' "" 1 "" reached
run_case stops-at-a-failed-pipeline 'false | true\necho reached' "" 1 "" reached
run_case continued-line-is-one-command 'echo one \\\n  two' "" 0 "one two" ""
run_case replaces-placeholders 'echo <dir>/lib' '<dir>=/opt/my libs' 0 "/opt/my libs/lib" "<dir>"
run_case runs-in-the-callers-folder 'pwd' "" 0 "$work" ""
run_case keeps-the-status-of-the-failed-command 'exit 3' "" 3 "" ""

tree=$(make_tree unknown-name "$block" "$runner")
out=$(bash "$tree/tools/page-commands" --run readme-b 2>&1)
status=$?
((status == 2)) && [[ $out == *"no block of the pages is named 'readme-b'"* ]] \
  || fail "unknown-name: --run readme-b ended with $status: $out"

((failures == 0)) || exit 1
echo "tools/page-commands passed every case"
