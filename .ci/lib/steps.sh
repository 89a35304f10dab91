# SPDX-License-Identifier: MIT
# Steps that several stages take, sourced by .ci/run for every stage.

# The lines that tools/page-commands --run prints of the block named $1
# before the block's own output: a heading, then the block.
page_block_lines() {
  echo $(($(tools/page-commands "$1" | wc -l) + 1))
}

# Runs the shell block of a page named $1 (tools/page-commands), with the
# placeholders given replaced, keeping its output in $scratch/$1.log:
# printed are the block, and the whole log when it fails.
page_command_quietly() {
  local name=$1 log=$scratch/$1.log
  if ! tools/page-commands --run "$@" >"$log" 2>&1; then
    cat "$log"
    echo "the page's block $name failed" >&2
    return 1
  fi
  head -n "$(page_block_lines "$name")" "$log"
}

# Runs ctest on a build tree quietly, printing the log only on failure.
ctest_quietly() {
  local tree=$1
  shift
  if ! ctest --test-dir "$tree" --output-on-failure -j "$stage_jobs" "$@" >"$tree/ctest.log" 2>&1; then
    cat "$tree/ctest.log"
    exit 1
  fi
  grep -E '^(100% tests passed|Total Test time)' "$tree/ctest.log"
}
