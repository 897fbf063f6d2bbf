#!/usr/bin/env bash
# The engine benchmark of an x87 build and of a portable build (software extended arithmetic),
# in turns on one core: each run interleaves its own repetitions of the engine and its floors,
# and the two builds alternate for a few runs. Prints every figure of both with its spread, the
# software's over the x87's, and each build's mixed stream over its floors.
# Usage: bench/extended_compare.sh [-r RUNS] [-c CORE] [x87 build folder] [soft build folder]
#        (defaults: 3 runs of each, core 1, build/ci and build/portable)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=3
core=1
while getopts r:c: option; do
  case $option in
    r) runs=$OPTARG ;;
    c) core=$OPTARG ;;
    *) sed -n '6,7p' "${BASH_SOURCE[0]}" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
x87=${1:-$root/build/ci}
soft=${2:-$root/build/portable}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=()
load=$(cut -d' ' -f1-3 /proc/loadavg)
for ((run = 1; run <= runs; run++)); do
  for kind in x87 soft; do
    build=$x87
    [[ $kind == soft ]] && build=$soft
    taskset -c "$core" "$build/bench/orvanta_engine_bench" --benchmark_repetitions=5 \
      --benchmark_format=json --benchmark_out="$work/$kind.$run.json" --benchmark_out_format=json \
      >/dev/null 2>&1
    files+=("$kind=$work/$kind.$run.json")
  done
done
ratios=()
for name in BM_MixedRequestStream BM_BuildConversionReport BM_ParseValue BM_FormatValue_18_11; do
  goal=
  [[ $name == BM_BuildConversionReport ]] && goal='<=1.5'
  ratios+=(--ratio "soft:$name/x87:$name$goal")
done
for kind in x87 soft; do
  for floor in HandFloor LibcFloor; do
    ratios+=(--ratio "$kind:BM_MixedRequestStream/$kind:BM_MixedRequestStream_$floor")
  done
done
echo "  $runs runs of each in turns on core $core (load average before: $load," \
  "after: $(cut -d' ' -f1-3 /proc/loadavg)):"
python3 "$root/bench/figures.py" "${ratios[@]}" "${files[@]}"
