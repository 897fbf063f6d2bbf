#!/usr/bin/env bash
# orvanta-convert --batch as a whole process against its two floors, on one mixed request file
# over every cell by unit name and both temperature directions (bench/request_stream.h): the
# hand floor process (bench/hand_floor.cpp) and the I/O floor process (bench/io_floor.cpp).
# The programs run in turns, A B C A B C ..., pinned to one core; each figure is ns per line,
# the median of the rounds with its spread, and its ratio to each floor.
#
# Usage: bench/batch_throughput.sh [-n REQUESTS] [-r ROUNDS] [-c CORE] [BUILD...]
#   BUILD   a build folder, whose tools/orvanta-convert is timed (several are timed in the same
#           turns, e.g. an x87 build and a portable one); the floors are the first one's.
#           Default: build/default.
#   -n      requests in the file (default 10,000,000; 1,000,000 for a quick look)
#   -r      rounds (default 5)
#   -c      the core (default 1)
# The files go to a folder of their own in /dev/shm (memory) when it is there, else in $TMPDIR,
# so no write-back to a disk runs under the timings; it takes about 150 bytes a request.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=10000000
rounds=5
core=1
while getopts n:r:c: option; do
  case $option in
    n) count=$OPTARG ;;
    r) rounds=$OPTARG ;;
    c) core=$OPTARG ;;
    *) sed -n '8,14p' "${BASH_SOURCE[0]}" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=("$@")
[[ ${#builds[@]} -gt 0 ]] || builds=("$root/build/default")
floors=${builds[0]}/bench
for program in "$floors/orvanta_request_file" "$floors/orvanta_hand_floor" "$floors/orvanta_io_floor"; do
  [[ -x $program ]] || { echo "no $program: build the benchmarks first" >&2; exit 1; }
done

base=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && base=/dev/shm
work=$(mktemp -d "$base/orvanta-batch.XXXXXX")
trap 'rm -rf "$work"' EXIT
requests=$work/requests.tsv
"$floors/orvanta_request_file" "$count" >"$requests"

# The programs in turn order, each a label and a command line reading the requests on stdin.
labels=()
commands=()
for build in "${builds[@]}"; do
  labels+=("orvanta-convert $(basename "$build")")
  commands+=("$build/tools/orvanta-convert --batch --decimal-separator=. --group-separator=,")
done
converts=${#labels[@]}

# Once each, untimed, which warms the caches: every request answered, and the sizes the floors
# are held to.
answer_bytes=
for ((i = 0; i < converts; i++)); do
  ${commands[i]} <"$requests" >"$work/answers.$i"
  answered=$(wc -l <"$work/answers.$i")
  markers=$(grep -c '^!' "$work/answers.$i" || true)
  bytes=$(stat -c %s "$work/answers.$i")
  same=
  if ((i > 0)); then
    same=", $(cmp -s "$work/answers.0" "$work/answers.$i" && echo "the same bytes as" || echo "NOT the same bytes as") ${labels[0]}'s"
  fi
  echo "${labels[i]}: $count requests, $answered answers, $markers markers, $bytes bytes$same"
  if ((answered != count)); then
    echo "${labels[i]} left requests unanswered" >&2
    exit 1
  fi
  [[ -n $answer_bytes ]] || answer_bytes=$bytes
  ((i == 0)) || rm -f "$work/answers.$i"
done
rm -f "$work/answers.0"
"$floors/orvanta_hand_floor" <"$requests" >"$work/hand"
echo "hand floor: $(wc -l <"$work/hand") answers, $(stat -c %s "$work/hand") bytes"
rm -f "$work/hand"
labels+=("hand floor" "io floor")
commands+=("$floors/orvanta_hand_floor" "$floors/orvanta_io_floor $answer_bytes")

samples=$work/samples.tsv
load=$(cut -d' ' -f1-3 /proc/loadavg)
for ((round = 1; round <= rounds; round++)); do
  for i in "${!labels[@]}"; do
    rm -f "$work/out"
    start=$EPOCHREALTIME
    taskset -c "$core" ${commands[i]} <"$requests" >"$work/out"
    end=$EPOCHREALTIME
    awk -v name="${labels[i]}" -v round="$round" -v start="$start" -v end="$end" -v n="$count" \
      'BEGIN { printf "%s\t%d\t%.3f\n", name, round, (end - start) * 1e9 / n }' >>"$samples"
  done
done
rm -f "$work/out"

ratios=()
for ((i = 0; i < converts; i++)); do
  ratios+=(--ratio "${labels[i]}/hand floor<=1.5" --ratio "${labels[i]}/io floor")
done
echo "$rounds rounds in turns on core $core, whole processes, $count requests" \
  "(load average before: $load, after: $(cut -d' ' -f1-3 /proc/loadavg)):"
python3 "$root/bench/figures.py" --unit "ns per line" --per-second "${ratios[@]}" "$samples"
