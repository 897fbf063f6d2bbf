#!/usr/bin/env bash
# The engine's whole report and mixed request stream computed with the software extended
# arithmetic against the same with the x87's, in one run on one core: the engine benchmark of
# an x87 build and of a portable build, taken in turns, and the ratio of their median times.
# Usage: bench/extended_compare.sh [x87 build folder] [soft build folder]
#        (defaults: build/ci and build/portable)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
x87=${1:-$root/build/ci}
soft=${2:-$root/build/portable}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

filter='BM_ParseValue|BM_FormatValue|BM_BuildConversionReport|BM_MixedRequestStream'
for round in 1 2 3; do
  for kind in x87 soft; do
    build=$x87
    [[ $kind == soft ]] && build=$soft
    taskset -c 1 "$build/bench/orvanta_engine_bench" --benchmark_filter="$filter" \
      --benchmark_min_time=0.3 --benchmark_format=json >"$work/$kind.$round.json" 2>/dev/null
  done
done
python3 - "$work" <<'PY'
import glob, json, statistics, sys
times = {}
for kind in ("x87", "soft"):
    for path in glob.glob(f"{sys.argv[1]}/{kind}.*.json"):
        for b in json.load(open(path))["benchmarks"]:
            times.setdefault((kind, b["name"]), []).append(b["cpu_time"])
names = list(dict.fromkeys(name for _, name in times))
print(f"  {'':28} {'x87 ns':>9} {'soft ns':>9}  soft/x87")
for name in names:
    x, s = statistics.median(times["x87", name]), statistics.median(times["soft", name])
    print(f"  {name:28} {x:9.1f} {s:9.1f}  {s / x:6.2f}")
report = "BM_BuildConversionReport"
r = statistics.median(times["soft", report]) / statistics.median(times["x87", report])
print(f"  whole report, soft / x87: {r:.2f} (goal: at most 1.5)")
PY
