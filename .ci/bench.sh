# SPDX-License-Identifier: MIT
# The bench stage.
about="the benchmark commands of CONTRIBUTING.md and docs/benchmarks.md, each benchmark brief: they build, run, and bench/chart.sh and bench/summarise.py table and chart them (timings are not judged)"

stage_needs() {
  need_packages "${base_packages[@]}" libbenchmark-dev libglib2.0-dev python3 gnuplot-nox
}

# The benchmark commands of CONTRIBUTING.md and docs/benchmarks.md as they
# stand, each benchmark brief: Google Benchmark takes a flag that the
# command line leaves out from the environment. Their tables are not
# printed (timings are not judged); bench/chart.sh draws the chart.
stage_steps() {
  local name
  export BENCHMARK_MIN_TIME=0.001
  for name in contributing-bench benchmarks-reproduce benchmarks-glib benchmarks-walk; do
    page_command_quietly "$name"
  done
  ls build/bench/benchmarks.svg build/bench/tables.md build/bench/walk*
}
