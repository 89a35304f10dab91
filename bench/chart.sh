#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the benchmark chart from lista_bench's JSON output and prints the
# summary tables. The chart goes beside the results (benchmarks.svg in the
# folder of <results.json>) unless a path is given: the committed
# docs/benchmarks.svg is replaced only when named.
#
#   bench/chart.sh <results.json> [<chart.svg>]
#
# Needs python3 and gnuplot; stops with the install line when one is missing.
set -euo pipefail
results=${1:?usage: bench/chart.sh <results.json> [<chart.svg>]}
chart=${2:-$(dirname "$results")/benchmarks.svg}
here=$(cd "$(dirname "$0")" && pwd)

missing=()
command -v python3 >/dev/null 2>&1 || missing+=(python3)
command -v gnuplot >/dev/null 2>&1 || missing+=(gnuplot-nox)
if ((${#missing[@]} > 0)); then
  echo "bench/chart.sh needs ${missing[*]}. Install with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 "$here/summarise.py" "$results" "$data"

gnuplot <<GNUPLOT
set terminal svg size 1260,440 noenhanced font "sans,11" background "white"
set output "$chart"
set multiplot layout 1,3 title "lista against std::forward_list and std::vector (median of the repetitions)"
set style data linespoints
set grid
set key top left
set logscale x 10
set xrange [600:1600000]
set xtics ("1,000" 1e3, "10,000" 1e4, "100,000" 1e5, "1,000,000" 1e6)
set xlabel "N"
set ylabel "ns per element"
set yrange [0:*]
set title "append N values"
plot "$data/append.dat" using 1:2 lw 2 pt 7 ps 0.6 title "lista push_back", \
     "" using 1:3 lw 2 pt 7 ps 0.6 title "forward_list insert_after", \
     "" using 1:4 lw 2 pt 7 ps 0.6 title "vector push_back"
set title "walk N values"
plot "$data/walk.dat" using 1:2 lw 2 pt 7 ps 0.6 title "lista make_iterator + next_value", \
     "" using 1:3 lw 2 pt 7 ps 0.6 title "forward_list range-for", \
     "" using 1:4 lw 2 pt 7 ps 0.6 title "vector range-for", \
     "" using 1:5 lw 2 pt 7 ps 0.6 title "lista range-for over values()"
set title "indexed access grows linearly with the index"
unset logscale x
set xrange [0:*]
set xtics auto
set format x "%.0s%c"
set xlabel "index"
set ylabel "microseconds per call"
plot "$data/get.dat" using 1:(\$2/1000) lw 2 pt 7 ps 0.6 title "get at the index", \
     "" using 1:(\$3/1000) lw 2 pt 7 ps 0.6 title "remove_at at the index, then push_back"
unset multiplot
GNUPLOT
echo "chart written to $chart" >&2
