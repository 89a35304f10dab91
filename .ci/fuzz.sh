# SPDX-License-Identifier: MIT
# The fuzz stage.
about="libFuzzer drives the list against its model (LISTA_FUZZ_SECONDS, 60 by default)"

stage_needs() {
  need_packages "${base_packages[@]}" "${sanitizer_packages[@]}"
}

# CONTRIBUTING.md's fuzzing commands: the committed corpus is only read,
# and a crash, leak or timeout ends the run with a non-zero status, leaving
# the input that caused it in build/fuzz/, printed here.
stage_steps() {
  local log=$scratch/fuzz.log artifact
  if ! tools/page-commands --run contributing-fuzz >"$log" 2>&1; then
    tail -n 60 "$log"
    for artifact in build/fuzz/crash-* build/fuzz/leak-* build/fuzz/timeout-*; do
      [[ -e $artifact ]] && { echo "failing input: $artifact"; od -An -tx1 "$artifact" | head; }
    done
    exit 1
  fi
  head -n "$(page_block_lines contributing-fuzz)" "$log"
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::new_units_added)' "$log"
}
