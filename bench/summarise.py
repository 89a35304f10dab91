#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Summarises a Google Benchmark JSON file of lista_bench.

    summarise.py <results.json> <data-dir>

Prints a Markdown table of time per element with the ratio of the list to
std::forward_list, the fitted complexities, and the list beside GLib's
GQueue and GSList when the run has them; writes the series the chart
draws into <data-dir> (append.dat, walk.dat, get.dat).

Every figure is the median of the repetitions; beside the ratios, the
spread of each side is half the interquartile range of its repetitions,
relative to the median (the middle half of the repetitions lie within it).
"""

import json
import re
import sys
from collections import defaultdict
from pathlib import Path

NAME = re.compile(r"^BM_(?P<op>[A-Za-z]+?)(?:_(?P<what>[A-Za-z]+))?/(?P<n>\d+)(?:_(?P<agg>\w+))?$")
UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(path):
    """(op, container) -> {n: nanoseconds per iteration}, medians when repeated."""
    with open(path, encoding="utf-8") as file:
        document = json.load(file)
    runs = defaultdict(lambda: defaultdict(list))
    medians = defaultdict(dict)
    complexity = {}
    for entry in document["benchmarks"]:
        name = entry["name"]
        if name.endswith("_BigO") or name.endswith("_RMS"):
            complexity[name] = entry
            continue
        match = NAME.match(name)
        if not match:
            continue
        key = (match["op"], match["what"] or "")
        n = int(match["n"])
        ns = entry["real_time"] * UNITS[entry.get("time_unit", "ns")]
        if match["agg"] == "median":
            medians[key][n] = ns
        elif entry.get("run_type") == "iteration":
            runs[key][n].append(ns)
    times = {}
    for key in set(runs) | set(medians):
        times[key] = dict(medians.get(key) or {n: sorted(v)[len(v) // 2] for n, v in runs[key].items()})
    return document["context"], times, complexity, runs


def quartile(ordered, fraction):
    """The value at fraction of the sorted list, interpolated linearly."""
    position = fraction * (len(ordered) - 1)
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def spread_of(runs, key, n):
    """Half the interquartile range of the repetitions over their median, as
    "±3 %", or "-" for fewer than two repetitions."""
    ordered = sorted(runs.get(key, {}).get(n, []))
    if len(ordered) < 2:
        return "-"
    half_range = (quartile(ordered, 0.75) - quartile(ordered, 0.25)) / 2
    return f"±{half_range / quartile(ordered, 0.5) * 100:.0f} %"


def per_element(times, key):
    return {n: ns / n for n, ns in times.get(key, {}).items()}


def fit(series, linear):
    """Least-squares c for time = c * N (or time = c), and the RMS of the
    residuals relative to the mean time, as Google Benchmark reports it."""
    if not series:
        return None, None
    ns = sorted(series)
    xs = [float(n) if linear else 1.0 for n in ns]
    ys = [series[n] for n in ns]
    coefficient = sum(x * y for x, y in zip(xs, ys)) / sum(x * x for x in xs)
    residual = (sum((y - coefficient * x) ** 2 for x, y in zip(xs, ys)) / len(ys)) ** 0.5
    return coefficient, residual / (sum(ys) / len(ys))


def table(times, complexity, runs):
    lines = ["| operation | N | lista | std::forward_list | std::vector | lista / forward_list "
             "| spread of lista, forward_list |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    for op, what, label in (("Append", "List", "append"),
                            ("Walk", "List", "walk, next_value loop"),
                            ("Walk", "ListValues", "walk, range-for over values()"),
                            ("Destroy", "List", "destroy")):
        ours = per_element(times, (op, what))
        theirs = per_element(times, (op, "ForwardList"))
        vector = per_element(times, (op, "Vector"))
        for n in sorted(ours):
            ratio = f"{ours[n] / theirs[n]:.2f}x" if n in theirs else "-"
            vec = f"{vector[n]:.2f} ns" if n in vector else "-"
            fwd = f"{theirs[n]:.2f} ns" if n in theirs else "-"
            spreads = f"{spread_of(runs, (op, what), n)}, {spread_of(runs, (op, 'ForwardList'), n)}"
            lines.append(f"| {label} (per element) | {n:,} | {ours[n]:.2f} ns | {fwd} | {vec} | {ratio} "
                         f"| {spreads} |")
    lines.append("")
    lines.append("| operation | N | time per call | ns per element of N |")
    lines.append("|---|---:|---:|---:|")
    for op, label in (("Get", "get(last index)"), ("RemoveAt", "remove_at(last index) + push_back")):
        for n, ns in sorted(times.get((op, "LastIndex"), {}).items()):
            lines.append(f"| {label} | {n:,} | {ns:,.0f} ns | {ns / n:.2f} |")
    for n, ns in sorted(times.get(("GetSize", ""), {}).items()):
        lines.append(f"| get_size | {n:,} | {ns:.2f} ns | - |")
    lines.append("")
    lines.append("| operation | Google Benchmark's fit (RMS) | least-squares fit to the medians (RMS) |")
    lines.append("|---|---|---|")
    for op, key, label in (("Get_LastIndex", ("Get", "LastIndex"), "get"),
                           ("RemoveAt_LastIndex", ("RemoveAt", "LastIndex"), "remove_at"),
                           ("GetSize", ("GetSize", ""), "get_size")):
        big_o = complexity.get(f"BM_{op}_BigO")
        rms = complexity.get(f"BM_{op}_RMS")
        theirs = (f"{big_o['real_coefficient']:.3g} {big_o['big_o']} ({rms['rms'] * 100:.0f} %)"
                  if big_o and rms else "-")
        linear = label != "get_size"
        coefficient, spread = fit(times.get(key, {}), linear)
        ours = f"{coefficient:.3g} {'N' if linear else '(1)'} ({spread * 100:.0f} %)" if coefficient else "-"
        lines.append(f"| {label} | {theirs} | {ours} |")
    return "\n".join(lines)


def glib_table(times, runs):
    """lista beside GLib's GQueue and GSList, the ratios lista / GLib and the
    spread of each."""
    lines = ["| operation | N | lista | GQueue | GSList | lista / GQueue | lista / GSList "
             "| spread of lista, GQueue, GSList |",
             "|---|---:|---:|---:|---:|---:|---:|---:|"]
    for op, what, label in (("Append", "List", "append"),
                            ("Walk", "List", "walk, next_value loop"),
                            ("Walk", "ListValues", "walk, range-for over values()"),
                            ("Destroy", "List", "destroy")):
        ours = per_element(times, (op, what))
        queue = per_element(times, (op, "GQueue"))
        slist = per_element(times, (op, "GSList"))
        for n in sorted(ours):
            if n not in queue or n not in slist:
                continue
            spreads = ", ".join(spread_of(runs, (op, side), n) for side in (what, "GQueue", "GSList"))
            lines.append(f"| {label} (per element) | {n:,} | {ours[n]:.2f} ns | {queue[n]:.2f} ns | "
                         f"{slist[n]:.2f} ns | {ours[n] / queue[n]:.2f}x | {ours[n] / slist[n]:.2f}x "
                         f"| {spreads} |")
    return "\n".join(lines) if len(lines) > 2 else ""


def write_series(times, directory):
    directory.mkdir(parents=True, exist_ok=True)
    for op in ("Append", "Walk"):
        columns = [per_element(times, (op, what))
                   for what in ("List", "ForwardList", "Vector", "ListValues")]
        with open(directory / f"{op.lower()}.dat", "w", encoding="utf-8") as out:
            out.write("# N lista forward_list vector lista_values (ns per element)\n")
            for n in sorted(columns[0]):
                out.write(f"{n} " + " ".join(f"{c.get(n, float('nan')):.6g}" for c in columns) + "\n")
    with open(directory / "get.dat", "w", encoding="utf-8") as out:
        out.write("# index get_ns remove_at_ns\n")
        gets = times.get(("Get", "LastIndex"), {})
        removes = times.get(("RemoveAt", "LastIndex"), {})
        for n in sorted(gets):
            out.write(f"{n - 1} {gets[n]:.6g} {removes.get(n, float('nan')):.6g}\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    context, times, complexity, runs = load(sys.argv[1])
    write_series(times, Path(sys.argv[2]))
    print(f"Host: {context.get('host_name', '?')}, {context.get('num_cpus', '?')} CPUs at "
          f"{context.get('mhz_per_cpu', '?')} MHz; benchmark library built as "
          f"{context.get('library_build_type', '?')}; run {context.get('date', '?')}.")
    print()
    print(table(times, complexity, runs))
    beside_glib = glib_table(times, runs)
    if beside_glib:
        print()
        print(beside_glib)


if __name__ == "__main__":
    main()
