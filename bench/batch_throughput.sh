#!/usr/bin/env bash
# Times orvanta-convert --batch as a whole process on 1,000,000 requests that cycle through
# every cell of every category (by unit name) and both temperature directions, and prints
# requests per second. Usage: bench/batch_throughput.sh [path/to/orvanta-convert] [requests]
set -euo pipefail
cmd=${1:-build/default/tools/orvanta-convert}
count=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per cell, from the command's own list of names.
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
cells=$(wc -l < "$work/cells.tsv")
awk -v count="$count" '{ line[NR] = $0 } END { for (i = 0; i < count; i++) print line[i % NR + 1] }' \
  "$work/cells.tsv" > "$work/requests.tsv"

run() { taskset -c 1 "$cmd" --batch --decimal-separator=. --group-separator=, < "$work/requests.tsv" > "$work/answers.txt"; }
run  # warm the page cache
best=
for _ in 1 2 3 4 5; do
  start=$(date +%s.%N); run; end=$(date +%s.%N)
  t=$(echo "$end - $start" | bc -l)
  if [[ -z $best ]] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
done
answered=$(wc -l < "$work/answers.txt")
bad=$(grep -c '^!' "$work/answers.txt" || true)
printf 'cells in the cycle: %d\nrequests: %d, answers: %d, markers: %d\n' "$cells" "$count" "$answered" "$bad"
printf 'best of 5: %.3f s, %.0f requests per second (one core)\n' "$best" "$(echo "$count / $best" | bc -l)"
