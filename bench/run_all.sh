#!/usr/bin/env bash
# Runs every benchmark on one build and prints each figure against its floors or references,
# as medians with their spread.
# Usage: bench/run_all.sh [-n REQUESTS] [-c CORE] [build folder]
#   build folder   default build/default, set up and built first; build/portable, when it has
#                  been built, is measured beside it
#   -n             requests of the batch timing (default 10,000,000)
#   -c             the core the engine and batch timings are pinned to (default 1)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=10000000
core=1
while getopts n:c: option; do
  case $option in
    n) count=$OPTARG ;;
    c) core=$OPTARG ;;
    *) sed -n '4,8p' "${BASH_SOURCE[0]}" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-$root/build/default}
if [[ $# -eq 0 ]]; then "$root/scripts/setup" default; fi
portable=$root/build/portable
[[ -x $portable/bench/orvanta_engine_bench && $(realpath "$build") != $(realpath "$portable") ]] ||
  portable=
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Engine: a mixed stream over every cell against its floors (Google Benchmark, core $core, repetitions interleaved) =="
json=$(mktemp --suffix=.json)
load=$(cut -d' ' -f1-3 /proc/loadavg)
taskset -c "$core" "$build/bench/orvanta_engine_bench" --benchmark_repetitions=10 \
  --benchmark_min_time=0.2 --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
echo "  10 repetitions of each (load average before: $load, after: $(cut -d' ' -f1-3 /proc/loadavg)):"
python3 "$root/bench/figures.py" --per-second \
  --ratio BM_MixedRequestStream/BM_MixedRequestStream_HandFloor \
  --ratio BM_MixedRequestStream/BM_MixedRequestStream_LibcFloor "$json"
rm -f "$json"

if [[ -n $portable ]]; then
  echo "== Engine, software extended arithmetic against the x87's ($build, $portable) =="
  "$root/bench/extended_compare.sh" -c "$core" "$build" "$portable"
fi

echo "== Selections store: save and restore passes, 12 values and 10 MB (Google Benchmark) =="
"$build/bench/orvanta_store_bench" 2>/dev/null | grep '^BM_' | sed 's/^/  /'

echo "== orvanta-convert --batch, whole process, against its floors (core $core) =="
"$root/bench/batch_throughput.sh" -n "$count" -c "$core" "$build" $portable | sed 's/^/  /'

echo "== orvanta-convert --batch --jobs N against --jobs 1 and N processes (cores ${CORES:-3-9,13-14}) =="
"$root/bench/batch_jobs.sh" "$build/tools/orvanta-convert" "$count" 3 | sed 's/^/  /'

echo "== One orvanta-convert conversion as a whole process against /bin/true and a C++ line =="
CORE=$core ROUNDS=3 "$root/bench/command_startup.sh" "$build/tools/orvanta-convert" | sed 's/^/  /'

echo "== Start-up of the window and the About window's first opening against the floor window (Xvfb) =="
sh "$root/bench/startup/startup.sh" "$build" 2>/dev/null |
  grep -E 'Benchmark|Time \(mean|^Against|^The About|goal' | sed 's/^/  /'

echo "== CPU with the About window open (Xvfb, 10 s) =="
"$root/bench/about_cpu.sh" "$build" 10 2>/dev/null | sed 's/^/  /'
