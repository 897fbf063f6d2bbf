#!/usr/bin/env bash
# Times orvanta-convert --batch --jobs N for each N as a whole process, on requests that cycle
# through every cell of every category (by unit name) and both temperature directions, each N
# pinned to as many cores as it has threads. Beside each N, on the same cores, the reference of
# N single-thread processes on the input cut into N parts, which is what those cores allow
# when others use them too. The runs are taken in turns, round after round, and each median is
# printed with its spread, --jobs N's speed-up over --jobs 1, that speed-up against the goal
# of 0.8 N and --jobs N's time against the N processes', beside the load at each round. Every
# N's answers are compared with --jobs 1's byte for byte. Then the peak resident memory of
# --jobs 1 and of the largest N, on these requests and on 2 GiB of zeros (one line that never
# ends).
# Usage: bench/batch_jobs.sh [path/to/orvanta-convert] [requests] [rounds]
#   CORES  the cores to pin to, as taskset takes them (default 3-9,13-14); --jobs N runs on
#          the first N of them
#   JOBS   the thread counts (default "1 2 4 8")
set -euo pipefail
cmd=${1:-build/default/tools/orvanta-convert}
count=${2:-10000000}
rounds=${3:-5}
read -ra jobs_list <<< "${JOBS:-1 2 4 8}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cores=()
IFS=, read -ra ranges <<< "${CORES:-3-9,13-14}"
for range in "${ranges[@]}"; do
  if [[ $range == *-* ]]; then
    for ((c = ${range%-*}; c <= ${range#*-}; c++)); do cores+=("$c"); done
  else
    cores+=("$range")
  fi
done
pinned() {  # the first N cores, as a taskset list
  local IFS=,
  echo "${cores[*]:0:$1}"
}
for jobs in "${jobs_list[@]}"; do
  if ((jobs > ${#cores[@]})); then
    echo "batch_jobs: --jobs $jobs needs $jobs cores; CORES gives ${#cores[@]}" >&2
    exit 2
  fi
done

# One line per cell, from the command's own list of names, as bench/batch_throughput.sh makes it.
"$cmd" --list | awk -F'  +' -v OFS='\t' '
  /^[^ ]/ { category = $0; n = 0; next }
  category == "Temperature" { dirs[++d] = $2; next }
  { units[category, n++] = $3; size[category] = n; if (!(category in seen)) { order[++c] = category; seen[category] = 1 } }
  END {
    split("1 250 1234.5678 0.001 98.6 12345678", values, " ")
    for (i = 1; i <= c; i++) {
      cat = order[i]
      for (s = 0; s < size[cat]; s++) for (t = 0; t < size[cat]; t++)
        print cat, units[cat, s], units[cat, t], values[++k % 6 + 1]
    }
    for (j = 1; j <= d; j++) print "Temperature", dirs[j], "212"
  }' > "$work/cells.tsv"
awk -v count="$count" '{ line[NR] = $0 } END { for (i = 0; i < count; i++) print line[i % NR + 1] }' \
  "$work/cells.tsv" > "$work/requests.tsv"
options=(--batch --decimal-separator=. --group-separator=,)

for jobs in "${jobs_list[@]}"; do
  mkdir "$work/parts-$jobs"
  split -n "l/$jobs" "$work/requests.tsv" "$work/parts-$jobs/"
done

run() {  # jobs; prints the seconds taken
  local start end
  start=$EPOCHREALTIME
  taskset -c "$(pinned "$1")" "$cmd" "${options[@]}" --jobs "$1" < "$work/requests.tsv" \
    > "$work/answers-$1.txt"
  end=$EPOCHREALTIME
  echo "$end - $start" | bc -l
}
processes() {  # count; prints the seconds taken by that many processes on the parts
  local start end part
  start=$EPOCHREALTIME
  for part in "$work/parts-$1"/*; do
    taskset -c "$(pinned "$1")" "$cmd" "${options[@]}" < "$part" > "$part.answers" &
  done
  wait
  end=$EPOCHREALTIME
  echo "$end - $start" | bc -l
}

printf 'requests: %d (%s, %d cells in the cycle); cores %s\n' "$count" \
  "$(du -h "$work/requests.tsv" | cut -f1)" "$(wc -l < "$work/cells.tsv")" "$(pinned ${#cores[@]})"
run 1 > /dev/null  # warm the page cache
for ((round = 1; round <= rounds; round++)); do
  line="round $round:"
  for jobs in "${jobs_list[@]}"; do
    t=$(run "$jobs")
    p=$(processes "$jobs")
    echo "$t" >> "$work/times-$jobs"
    echo "$p" >> "$work/processes-$jobs"
    line+=$(printf '  %d: %.2f s (%.2f)' "$jobs" "$t" "$p")
  done
  echo "$line   load $(cut -d' ' -f1-3 /proc/loadavg)"
done

for jobs in "${jobs_list[@]}"; do
  if ! cmp -s "$work/answers-1.txt" "$work/answers-$jobs.txt"; then
    echo "batch_jobs: --jobs $jobs answers differ from --jobs 1's" >&2
    exit 1
  fi
done
echo "answers of every --jobs the same bytes as --jobs 1's ($(wc -l < "$work/answers-1.txt") lines)"

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
base=$(median "$work/times-1")
echo "in each round: N: --jobs N's time (N processes' time)"
printf '%4s %8s %16s %12s %9s %9s %11s %16s %10s\n' jobs median "min - max" requests/s \
  speed-up "/ 0.8 N" processes "min - max" "jobs/proc"
for jobs in "${jobs_list[@]}"; do
  m=$(median "$work/times-$jobs")
  p=$(median "$work/processes-$jobs")
  up=$(echo "$base / $m" | bc -l)
  printf '%4d %7.3fs %6.3f - %.3fs %12.0f %8.2fx %9.2f %10.3fs %6.3f - %.3fs %10.2f\n' \
    "$jobs" "$m" "$(sort -g "$work/times-$jobs" | head -1)" "$(sort -g "$work/times-$jobs" | tail -1)" \
    "$(echo "$count / $m" | bc -l)" "$up" "$(echo "$up / (0.8 * $jobs)" | bc -l)" "$p" \
    "$(sort -g "$work/processes-$jobs" | head -1)" "$(sort -g "$work/processes-$jobs" | tail -1)" \
    "$(echo "$m / $p" | bc -l)"
done

# Peak memory, from GNU time: the requests from the file, as a big file is given, and 2 GiB of
# zeros through a pipe.
peak() {  # jobs, file or zeros; prints the maximum resident set size
  local jobs=$1 program=(/usr/bin/time -f '%M' -o "$work/rss" taskset -c "$(pinned "$1")" "$cmd"
    "${options[@]}" --jobs "$1")
  if [[ $2 == file ]]; then
    "${program[@]}" < "$work/requests.tsv" > /dev/null
  else
    head -c 2G /dev/zero | "${program[@]}" > /dev/null || true  # exit 2: one !bad line
  fi
  echo "$(($(tail -1 "$work/rss") / 1024)) MiB"  # after a line on a status other than 0
}
if [[ -x /usr/bin/time ]]; then
  last=${jobs_list[-1]}
  for jobs in 1 "$last"; do
    printf 'peak memory, --jobs %d: %s on the requests, %s on 2 GiB of zeros\n' "$jobs" \
      "$(peak "$jobs" file)" "$(peak "$jobs" zeros)"
  done
fi
