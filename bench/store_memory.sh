#!/usr/bin/env bash
# Peak memory and time of the selections store's passes on a large store file: a start (the
# restore pass) and a close that changes the twelve values (the save pass), each a whole
# process under /usr/bin/time, on a store padded with other programs' keys to SIZE MiB.
# Usage: bench/store_memory.sh [build folder] [SIZE in MiB, default 100] [runs, default 3]
# Pin it as the machine asks, e.g. taskset -c 12 bench/store_memory.sh build/ci
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/default}
mib=${2:-100}
runs=${3:-3}
pass=$build/bench/orvanta_store_pass
[[ -x $pass ]] || { echo "no $pass: build the benchmarks first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/orvanta.reg

# Another program's keys of twenty values each, as bench/store_bench.cpp pads its store; the
# first save adds the selections' keys after them.
awk -v limit=$((mib * 1024 * 1024)) 'BEGIN {
  printf "REGEDIT4\n\n"; size = 10
  for (key = 0; size < limit; ++key) {
    line = "[HKEY_CURRENT_USER\\Software\\Another Program\\Key " key "]\n"
    printf "%s", line; size += length(line)
    for (v = 0; v < 20; ++v) {
      line = "\"Value " v "\"=\"some text of another program\"\n"
      printf "%s", line; size += length(line)
    }
    printf "\n"; size += 1
  }
}' >"$store"
"$pass" save "$store" 0 >/dev/null
bytes=$(stat -c %s "$store")

# One run: peak resident KiB and elapsed seconds.
measure() { /usr/bin/time -f '%M %e' -o "$work/time" "$@" >/dev/null && cat "$work/time"; }
restores=() saves=()
for ((run = 1; run <= runs; ++run)); do
  restores+=("$(measure "$pass" restore "$store")")
  saves+=("$(measure "$pass" save "$store" "$run")")
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
report() {  # name, "KiB seconds" per run...
  local name=$1; shift
  local kib secs
  kib=$(printf '%s\n' "$@" | cut -d' ' -f1 | median)
  secs=$(printf '%s\n' "$@" | cut -d' ' -f2 | median)
  awk -v name="$name" -v kib="$kib" -v secs="$secs" -v bytes="$bytes" -v runs="$#" 'BEGIN {
    printf "  %-13s peak %8.1f MiB = %5.2f x the file   %6.2f s   (medians of %d runs)\n",
           name, kib / 1024, kib * 1024 / bytes, secs, runs
  }'
}
printf 'store of %.1f MiB (%s bytes), load %s\n' "$(bc <<<"scale=1; $bytes / 1048576")" "$bytes" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
report "restore pass" "${restores[@]}"
report "save pass" "${saves[@]}"
