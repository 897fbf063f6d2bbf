#!/usr/bin/env python3
"""Prints benchmark figures as medians with their spread, and as ratios to their floors.

Samples come from Google Benchmark JSON files (every repetition of every benchmark, its CPU time
in ns; LABEL=FILE puts "LABEL:" before the names) or from TSV files of "name<TAB>round<TAB>ns"
lines, which the whole-process scripts write. A ratio A/B is the ratio of the medians, with the
range of the ratios within each round beside it (the samples of A and B taken in the same round,
close in time: a line of each program in a TSV round, or one repetition of the n-th JSON file of
each label); A/B<=1.5 also says whether that goal is met.

Usage: figures.py [--unit TEXT] [--ratio A/B[<=GOAL]]... [--only REGEX] SAMPLES...
"""
import argparse
import json
import re
import statistics
import sys
from collections import defaultdict

UNITS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_samples(paths):
    samples = defaultdict(dict)  # name -> round -> ns
    files_of_label = defaultdict(int)
    for path in paths:
        label, _, file = path.partition("=") if "=" in path else ("", "", path)
        if file.endswith(".json"):
            # A round is a repetition of one file; the n-th files of two labels share rounds.
            files_of_label[label] += 1
            for b in json.load(open(file))["benchmarks"]:
                if b.get("run_type") != "iteration":
                    continue
                name = f"{label}:{b['run_name']}" if label else b["run_name"]
                key = (files_of_label[label], b.get("repetition_index", 0))
                samples[name][key] = b["cpu_time"] * UNITS[b["time_unit"]]
        else:
            for line in open(file):
                name, round_, ns = line.rstrip("\n").split("\t")
                samples[name][round_] = float(ns)
    return samples


def spread(values):
    cv = statistics.stdev(values) / statistics.mean(values) * 100 if len(values) > 1 else 0
    return f"{min(values):9.1f} to {max(values):9.1f}  cv {cv:4.1f} %"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--unit", default="ns")
    parser.add_argument("--ratio", action="append", default=[])
    parser.add_argument("--only")
    parser.add_argument("--per-second", action="store_true", help="also items a second")
    parser.add_argument("samples", nargs="+")
    args = parser.parse_args()
    samples = read_samples(args.samples)

    width = max(len(n) for n in samples)
    rate = "  million/s" if args.per_second else ""
    print(f"  {'':{width}}  {'median':>9}  {'min':>9}    {'max':>9}  (n)   {args.unit}{rate}")
    for name, rounds in sorted(samples.items()):
        if args.only and not re.search(args.only, name):
            continue
        values = list(rounds.values())
        median = statistics.median(values)
        rate = f"  {1e3 / median:9.2f}" if args.per_second else ""
        print(f"  {name:{width}}  {median:9.1f}  {spread(values)}  ({len(values)}){rate}")

    for pair in args.ratio:
        match = re.fullmatch(r"(.+?)/(.+?)(?:<=([0-9.]+))?", pair)
        a, b, goal = match.group(1), match.group(2), match.group(3)
        if a not in samples or b not in samples:
            print(f"  {a} / {b}: no samples", file=sys.stderr)
            continue
        ratio = statistics.median(samples[a].values()) / statistics.median(samples[b].values())
        paired = [samples[a][r] / samples[b][r] for r in samples[a] if r in samples[b]]
        line = f"  {a} / {b}: {ratio:.2f}"
        if paired:
            line += f" (in each round {min(paired):.2f} to {max(paired):.2f})"
        if goal:
            line += f"; goal at most {goal}: {'met' if ratio <= float(goal) else 'not met'}"
        print(line)


if __name__ == "__main__":
    main()
