#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/page-commands on small trees made in a scratch folder, one a case:
# --check on a README.md and a runner (.ci/run unless the case names
# another file), which must pass or fail with the words given; then --run,
# which must run a block as bash reads it, stop at the first command that
# fails, replace placeholders, and run in the caller's folder. Without the
# Markdown parser it ends with the tool's status 3, which ctest takes for a
# skip.
#
#   tests/page_commands_cases.sh <tools/page-commands> <scratch-dir>
set -uo pipefail
tool=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0

said=$(bash "$tool" --help 2>&1)
(($? == 3)) && { echo "$said"; exit 3; }

# A tree with the tool, README.md ($2) and a runner ($3) in .ci/run, or in
# the file $runner_file names, in $work/$1.
make_tree() {
  local tree=$work/$1
  mkdir -p "$tree/tools" "$tree/.ci" "$tree/tests" "$tree/docs"
  cp "$tool" "$tool.py" "$tree/tools/"
  printf '%b' "$2" >"$tree/README.md"
  printf '%b' "$3" >"$tree/${runner_file:-.ci/run}"
  : >"$tree/CONTRIBUTING.md"
  echo "$tree"
}

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

block='<!-- command: readme-a -->\n```sh\necho a\n```\n'
runner='tools/page-commands --run readme-a\n'

# check_case NAME README.md RUNNER EXPECT: --check must pass (EXPECT is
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
# A fence CommonMark closes only at the page's end, or at the closing line
# of a later block, which would take in the text and blocks between.
check_case open-fence '<!-- command: readme-a -->\n```sh\necho a\n\nText.\n' "$runner" \
  "README.md:2: the fence opened here (\`\`\`sh) is never closed"
check_case closing-fence-missing-before-another '<!-- command: readme-a -->\n```sh\necho a\n\nText.\n\n```cpp\nint x;\n```\n' \
  "$runner" "README.md:2: the fence opened here (\`\`\`sh) is not closed before line 7, which opens another"
check_case open-text-fence-over-a-shell-block '```text\nreport\n\n```sh\necho a\n' "" \
  "README.md:1: the fence opened here (\`\`\`text) is never closed"
check_case crlf-page "${block//\\n/\\r\\n}" "$runner" PASS
check_case crlf-block-without-comment '```sh\r\necho a\r\n```\r\n' "" "README.md:1: the sh block has no"
# Each spelling of a fence CommonMark allows, and each shell's language:
# the opening line, the closing one, and the language the tool names.
fences=(
  '```bash|```|bash' '```shell|```|shell' '```console|```|console' '```zsh|```|zsh'
  '```Bash|```|bash' '```sh title="build"|```|sh' '~~~sh|~~~|sh' ' ```sh| ```|sh'
  '   ```sh|```|sh' '````sh|````|sh' '```powershell|```|powershell'
)
for row in "${fences[@]}"; do
  IFS='|' read -r opening closing language <<<"$row"
  check_case "fence-${opening//[^a-zA-Z~\`]/_}" "$opening\necho a\n$closing\n" "" \
    "README.md:1: the $language block has no"
done
check_case four-spaces-are-no-fence '    ```sh\n    echo a\n    ```\n' "" PASS
check_case named-console-block '<!-- command: readme-a -->\n```console\n$ echo a\n```\n' "$runner" \
  "the console block is named, but bash does not run it"
check_case named-text-block '<!-- command: readme-a -->\n```text\na\n```\n' "$runner" \
  "README.md:2: the comment above is for a shell block; this is a text block"
# A name spelled only in a comment of a runner is not read by it; C++ and
# data files run no block.
check_case name-in-a-shell-comment "$block" '# tools/page-commands --run readme-a\n' "no runner"
check_case name-after-a-command "$block" 'echo a  # readme-a\n' "no runner"
check_case name-in-a-string "$block" 'echo "tools/page-commands --run readme-a" # x\n' PASS
runner_file=tests/steps.cmake check_case name-in-a-cmake-comment "$block" \
  'message(STATUS x) # run_block(readme-a)\n' "no runner"
runner_file=tests/steps.cmake check_case name-in-a-cmake-bracket-comment "$block" \
  '#[==[\nrun_block(readme-a)\n]==]\nmessage(STATUS "# not a comment")\n' "no runner"
runner_file=tests/steps.cmake check_case name-in-a-cmake-call "$block" \
  'run_block(readme-a "#[[ quoted ]]") # a comment\n' PASS
runner_file=tools/steps.py check_case name-in-a-python-comment "$block" \
  '#!/usr/bin/env python3\nprint("x")  # readme-a\n' "no runner"
runner_file=tests/steps.cpp check_case name-in-cpp "$block" \
  'int main() { return std::system("tools/page-commands --run readme-a"); }\n' "no runner"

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
run_case stops-mid-and-list 'echo a && false && echo b\necho reached' "" 1 a reached
run_case stops-at-a-failed-pipeline 'false | true\necho reached' "" 1 "" reached
run_case stops-mid-pipeline-across-lines 'echo a |\n  false |\n  cat\necho reached' "" 1 "" reached
run_case pipeline-across-lines 'printf "b\\\\na\\\\n" |\n  sort |\n  head -n 1\necho done' "" 0 \
  $'a\ndone' exit
run_case and-list-across-lines 'true &&\n  echo joined\necho done' "" 0 $'joined\ndone' ""
run_case heredoc 'cat <<EOF >written.txt\none $((1 + 1))\nEOF\ncat written.txt\necho after' "" 0 \
  $'one 2\nafter' exit
run_case heredoc-then-failure "cat <<'EOF'\n\$HOME\nEOF\nfalse && true\necho reached" "" 1 \
  '$HOME' reached
run_case handled-failures-go-on 'if false\nthen echo yes\nelse echo no\nfi\nfalse || echo handled\necho reached' \
  "" 0 $'no\nhandled\nreached' ""
run_case continued-line-is-one-command 'echo one \\\n  two' "" 0 "one two" ""
run_case comment-ends-its-line 'false && true # no continuation \\\necho reached' "" 1 "" reached
run_case says-the-line-of-the-block 'true\nno-such-command-here' "" 127 \
  "readme-a: line 2: no-such-command-here: command not found" ""
run_case replaces-placeholders 'echo <dir>/lib' '<dir>=/opt/my libs' 0 "/opt/my libs/lib" "<dir>"
run_case runs-in-the-callers-folder 'pwd' "" 0 "$work" ""
run_case keeps-the-status-of-the-failed-command 'exit 3' "" 3 "" ""

# --script prints what --run runs: bash alone gives the same output and
# status.
tree=$(make_tree script "<!-- command: readme-a -->\n\`\`\`sh\necho a && false\necho reached\n\`\`\`\n" "$runner")
ran=$(cd "$work" && bash "$tree/tools/page-commands" --run readme-a 2>&1)
ran_status=$?
script=$(bash "$tree/tools/page-commands" --script readme-a)
by_bash=$(cd "$work" && bash -c "$script" readme-a 2>&1)
by_bash_status=$?
[[ $ran == "$by_bash" ]] && ((ran_status == 1 && by_bash_status == 1)) \
  || fail "script: --run ($ran_status) printed '$ran', its --script ($by_bash_status) '$by_bash'"

# error_case NAME EXPECT ARGUMENT...: the tool, on the tree of one block,
# must end with status 2, saying EXPECT.
error_case() {
  local name=$1 expect=$2 tree out status
  shift 2
  tree=$(make_tree "$name" "$block" "$runner")
  out=$(bash "$tree/tools/page-commands" "$@" 2>&1)
  status=$?
  ((status == 2)) && [[ $out == *"$expect"* ]] || fail "$name: $* ended with $status: $out"
}
error_case unknown-name "no block of the pages is named 'readme-b'" --run readme-b
error_case unknown-placeholder "the block has no <dir> to replace" --run readme-a '<dir>=/tmp'
error_case placeholder-without-value "'<dir>' is no PLACEHOLDER=VALUE" --run readme-a '<dir>'
error_case unknown-option "tools/page-commands --check" --chek

((failures == 0)) || exit 1
echo "tools/page-commands passed every case"
