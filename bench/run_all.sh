#!/usr/bin/env bash
# Runs every benchmark on one build and prints the figures as ratios to their references.
# Usage: bench/run_all.sh [build folder]   (default: build/default, set up and built first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/default}
if [[ $# -eq 0 ]]; then "$root/scripts/setup" default; fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Engine (Google Benchmark, one core) =="
json=$(mktemp)
taskset -c 1 "$build/bench/orvanta_engine_bench" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, sys
runs = {b["name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
floor = runs["BM_Floor_MultiplyAndTwoPrintf"]
for name, ns in runs.items():
    print(f"  {name:32} {ns:8.1f} ns   {ns / floor:5.2f} x floor")
print(f"  whole report / floor: {runs['BM_BuildConversionReport'] / floor:.2f} (goal: at most 1.0)")
PY
rm -f "$json"

if [[ -x $root/build/portable/bench/orvanta_engine_bench ]]; then
  echo "== Engine, software extended arithmetic against the x87's (build/ci, build/portable) =="
  "$root/bench/extended_compare.sh" "$root/build/ci" "$root/build/portable"
fi

echo "== Selections store: save and restore passes, 12 values and 10 MB (Google Benchmark) =="
"$build/bench/orvanta_store_bench" 2>/dev/null | grep '^BM_' | sed 's/^/  /'

echo "== orvanta-convert --batch, whole process =="
"$root/bench/batch_throughput.sh" "$build/tools/orvanta-convert" | sed 's/^/  /'

echo "== Start-up of the window against a minimal Qt program (Xvfb) =="
sh "$root/bench/startup/startup.sh" "$build" 2>/dev/null | grep -E 'Benchmark|Time \(mean|times faster|MiB|minimal:' | sed 's/^/  /'

echo "== CPU with the About window open (Xvfb, 10 s) =="
"$root/bench/about_cpu.sh" "$build" 10 2>/dev/null | sed 's/^/  /'
