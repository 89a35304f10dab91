# SPDX-License-Identifier: MIT
# The linux-cpus stage.
# shellcheck source=lib/linux.sh
source .ci/lib/linux.sh
takes_arguments="CPU..."
about="each Linux CPU (${linux_cpus[*]%% *}; or those named, or any triple) cross-built warning-free, every test under qemu-user; and docs/platforms.md's example CPU by the page's commands"
# Debian 12's cross compilers, g++ 12, are the oldest a user has.
releases=(trixie bookworm)

# One Linux CPU as CI checks it: the linux preset's configure, build and
# test steps for its triple (the build warning-free, every test under
# qemu-user). Its log, and a line saying how it went, are left in $scratch;
# the status says whether it passed.
check_linux_cpu() {
  local triple=$1 started=$SECONDS log=$scratch/linux-$1.log result=$scratch/linux-$1.result
  # shellcheck disable=SC2046 # options, one a word
  if ! { LISTA_CROSS_TRIPLE=$triple cmake --preset linux $(linux_gtest_options "$triple") \
      && LISTA_CROSS_TRIPLE=$triple cmake --build --preset linux \
      && LISTA_CROSS_TRIPLE=$triple ctest --preset linux; } >"$log" 2>&1; then
    echo "$triple: failed ($((SECONDS - started))s); its log: $log" >"$result"
    return 1
  fi
  # GoogleTest's warnings are not lista's, and lista has none of its own.
  if grep -n 'warning:' "$log" >"$result"; then
    echo "$triple: the build is not warning-free" >>"$result"
    return 1
  fi
  echo "$triple ($(cpu_facts "$triple")): $(grep 'tests passed' "$log") ($((SECONDS - started))s)" >"$result"
}

# What the pages would otherwise say by hand of a CPU: its byte order, as
# its compiler defines it, and whose GoogleTest its tree links.
cpu_facts() {
  local order gtest="GoogleTest built from source"
  order=$("$1-g++" -dM -E -x c++ /dev/null | sed -n 's/^#define __BYTE_ORDER__ __ORDER_\([A-Z]*\)_ENDIAN__$/\1/p')
  [[ -z $(linux_gtest_options "$1") ]] || gtest="Debian's GoogleTest"
  echo "${order,,}-endian, $gtest"
}

# The triples of the CPUs named (every CPU of linux_cpus when none is).
linux_triples() {
  local names=("$@") name
  ((${#names[@]} > 0)) || names=("${linux_cpus[@]%% *}")
  for name in "${names[@]}"; do
    cpu_triple "$name"
  done
}

# docs/platforms.md's example of a CPU that linux_cpus leaves out, built
# and tested by the page's commands when the stage names no CPU.
find_page_cpu() {
  page_cpu=$(tools/page-commands platforms-any-cpu | sed -n 's/^LISTA_CROSS_TRIPLE=\([^ ]*\) .*/\1/p')
}

# The page's commands for its example CPU; their apt-get line finds all
# installed, and goes through sudo where the stage does.
check_page_cpu() {
  local started=$SECONDS log=$scratch/linux-$page_cpu.log result=$scratch/linux-$page_cpu.result
  if ! tools/page-commands --run platforms-any-cpu ${sudo:+"apt-get=sudo apt-get"} >"$log" 2>&1; then
    echo "$page_cpu (docs/platforms.md's commands): failed ($((SECONDS - started))s); its log: $log" >"$result"
    return 1
  fi
  echo "$page_cpu (docs/platforms.md's commands): $(grep 'tests passed' "$log") ($((SECONDS - started))s)" >"$result"
}

stage_needs() {
  local triples
  need_packages_now "${page_packages[@]}"
  find_page_cpu
  triples=$(linux_triples "$@")
  (($# > 0)) || triples+=" $page_cpu"
  # shellcheck disable=SC2086 # one triple a word
  need_packages "${base_packages[@]}" $(printf 'g++-%s ' $triples) qemu-user googletest
  need_linux_gtest
}

# The CPUs are built and tested at once, through xargs, half as many as
# the machine has cores (one at least), each with the stage's jobs: all of
# them at once on two cores starved each emulated test of the CPU, until
# the ten-million-value one ran past its time limit. The page's CPU is one
# of them when the stage names none. Each one's result, and the log of each
# that failed, are printed in order when all have ended.
stage_steps() {
  local triples row triple status=0 cpus_at_once=$((cores / 2 > 1 ? cores / 2 : 1))
  find_page_cpu
  mapfile -t triples < <(linux_triples "$@")
  for row in "${linux_cpus[@]}"; do
    grep -qF "| ${row%% *} | \`${row#* }\` |" docs/platforms.md \
      || { echo "docs/platforms.md has no row for ${row%% *} (${row#* })" >&2; exit 1; }
  done
  (($# > 0)) || triples+=("page:$page_cpu")
  export -f check_linux_cpu check_page_cpu linux_gtest_options cpu_facts
  export scratch sudo page_cpu
  printf '%s\n' "${triples[@]}" \
    | xargs -P "$cpus_at_once" -I '{}' bash -c \
      'if [[ $1 == page:* ]]; then check_page_cpu; else check_linux_cpu "$1"; fi' _ '{}' \
    || status=1
  for triple in "${triples[@]#page:}"; do
    cat "$scratch/linux-$triple.result"
    grep -q ': failed (' "$scratch/linux-$triple.result" && cat "$scratch/linux-$triple.log"
  done
  return "$status"
}
