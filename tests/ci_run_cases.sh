#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# .ci/run, the scheduler, on a small tree made in a scratch folder: its own
# .ci/run and .ci/lib/, and stand-in stages that build nothing. One case a
# row: the command line, whether it must pass, and what it must say.
#
#   tests/ci_run_cases.sh <source tree> <scratch-dir>
set -uo pipefail
source_tree=$1 work=$2
for tool in make flock; do
  command -v "$tool" >/dev/null || {
    echo "SKIPPED: $tool is not installed (apt-get install ${tool/flock/util-linux})"
    exit 0
  }
done
# The runs here are runs of their own, whatever run started this one.
unset CI_RUN_LOCKED CI_RESULTS CI_ROOTS CI_STAGE_JOBS
rm -rf "$work" && mkdir -p "$work/.ci"
cp -r "$source_tree/.ci/run" "$source_tree/.ci/lib" "$work/.ci/"
failures=0

# stand_in NAME STEPS [FACTS]: a stage whose steps are STEPS.
stand_in() {
  printf '# SPDX-License-Identifier: MIT\nabout="%s"\n%s\nstage_needs() { :; }\nstage_steps() {\n%s\n}\n' \
    "$1" "${3-}" "$2" >"$work/.ci/$1.sh"
}
stand_in passes 'echo "the steps ran"'
stand_in fails 'echo "a step failed" >&2; return 1'
stand_in interrupted 'printf "Test project /x/build\n      Start  1: A.b\n"'
stand_in summarised 'printf "Test project /x/build\n100%% tests passed, 0 tests failed out of 3\n"'
stand_in takes-words 'echo "words: $*"' 'takes_arguments="WORD..."'
# It holds its run, and so the tree's lock, until the file go is made.
stand_in holds "for _ in \$(seq 1200); do [[ -e '$work/go' ]] && break; sleep 0.1; done"
stand_in follower 'echo "the follower ran"' 'follows=fails'

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# run_case EXPECT SAYS ARG...: .ci/run ARG... in the tree must pass (EXPECT
# is pass) or fail, and print SAYS.
run_case() {
  local expect=$1 says=$2 said status
  shift 2
  said=$(cd "$work" && bash .ci/run "$@" 2>&1)
  status=$?
  if [[ $expect == pass ]] && ((status != 0)); then
    fail ".ci/run $*: status $status where it must pass: $said"
  elif [[ $expect == fail ]] && ((status == 0)); then
    fail ".ci/run $*: passed where it must fail: $said"
  elif [[ $said != *"$says"* ]]; then
    fail ".ci/run $*: did not say '$says' but: $said"
  else
    echo "ok: .ci/run $* ($expect, '$says')"
  fi
}

cases=(
  "pass|the steps ran|--stage passes"
  "fail|a step failed|--stage fails"
  "pass|1 stages passed|passes"
  "fail|1 of 2 stages did not pass: fails|passes fails"
  "fail|the follower ran|fails follower"
  "fail|the stage passes is named twice|passes passes"
  "fail|the stage takes-words is named twice|takes-words a takes-words b"
  "pass|words: a b|takes-words a b"
  "fail|takes no arguments|passes word"
  "fail|no stage named 'nothing'|nothing"
  "fail|no stage named 'passes@nowhere'|passes@nowhere"
  "fail|ctest in /x/build ended without its summary: it was interrupted or killed|interrupted"
  "fail|ctest in /x/build ended without its summary|--stage interrupted"
  "pass|1 stages passed|summarised"
)
for row in "${cases[@]}"; do
  IFS='|' read -r expect says command_line <<<"$row"
  # shellcheck disable=SC2086 # the command line is words
  run_case "$expect" "$says" $command_line
done

# A second run in a tree that a run is using stops at once: it ends while
# the first one still holds the tree, which it does until the file go is
# made, after the second has ended.
(cd "$work" && bash .ci/run holds >/dev/null 2>&1) &
first=$!
for _ in $(seq 1200); do
  [[ -e $work/build/.ci-run.lock ]] && ! flock --nonblock "$work/build/.ci-run.lock" true && break
  sleep 0.1
done
run_case fail "another .ci/run is using this tree" passes
touch "$work/go"
wait "$first" || fail "the first run, which held the tree, did not pass"

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
echo "every case passed"
