#!/usr/bin/env bash
# Runs the same batch requests through a native orvanta-convert and a cross-built one (under
# its emulator) and compares the answers byte for byte. The requests (batch_requests.sh) cover
# every cell of every category and both temperature directions with awkward values (overflow,
# the subnormal range, digits that cut at a tie, long digit strings, signs, zeros, exponents,
# text that is no number), then fill up to the count with pseudo-random values. The first
# 100,000 of them are then compared again with CR LF line ends, with Ctrl-Z bytes inside and
# between the lines, and with no separator option in an English and a German locale (compiled
# for the run into a folder of its own), whose separators both programs must read alike.
# Usage: tests/cross/compare_batch.sh NATIVE_PROGRAM CROSS_PROGRAM [REQUESTS]
#   REQUESTS          how many requests, at least 1,000,000 (the default)
#   ORVANTA_EMULATOR  the emulator command of the cross program (default qemu-aarch64-static
#                     -L /usr/aarch64-linux-gnu; for a Windows build the Wine launcher,
#                     cmake/toolchains/wine-run.sh PREFIX)
set -euo pipefail
native=$1
cross=$2
count=${3:-1000000}
if ((count < 1000000)); then
  echo "compare_batch: REQUESTS must be at least 1,000,000" >&2
  exit 2
fi
read -ra emulator <<< "${ORVANTA_EMULATOR:-qemu-aarch64-static -L /usr/aarch64-linux-gnu}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
unset LANG LC_NUMERIC LOCPATH

tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$tests/batch_requests.sh" "$native" "$count" > "$work/requests.tsv"

# Answers the input with both programs, given the options in $options, and compares the
# answers byte for byte. Each program must answer every line and exit with the status given:
# 0 when every request is well formed, 2 when some are not.
compare() {  # name, input, exit status
  local name=$1 input=$2 status=$3 side code lines answers
  for side in native cross; do
    local command=("$native")
    [[ $side == cross ]] && command=("${emulator[@]}" "$cross")
    code=0
    "${command[@]}" "${options[@]}" < "$input" > "$work/answers.$side" || code=$?
    if ((code != status)); then
      echo "compare_batch: FAIL: $name: the $side program exited with $code, not $status" >&2
      exit 1
    fi
  done
  lines=$(wc -l < "$input")
  answers=$(wc -l < "$work/answers.native")
  printf '%s: %d requests, sha256 of the answers %s\n' "$name" "$lines" \
    "$(sha256sum < "$work/answers.native" | cut -d' ' -f1)"
  if ((answers != lines)); then
    echo "compare_batch: FAIL: $name: $answers answers to $lines requests" >&2
    exit 1
  fi
  if cmp -s "$work/answers.native" "$work/answers.cross"; then
    echo "compare_batch: $name: the native and the cross-built answers are the same bytes"
    return 0
  fi
  printf 'sha256 of the cross-built answers: %s\n' \
    "$(sha256sum < "$work/answers.cross" | cut -d' ' -f1)"
  echo "compare_batch: FAIL: $name: the answers differ; the first differing lines:"
  paste -d'\n' "$input" "$work/answers.native" "$work/answers.cross" | awk '
    NR % 3 == 1 { request = $0; next }
    NR % 3 == 2 { native = $0; next }
    $0 != native && ++differing <= 10 {
      printf "line %d\n  request %s\n  native  %s\n  cross   %s\n", NR / 3, request, native, $0
    }
    END { printf "%d of %d lines differ\n", differing, NR / 3 }'
  exit 1
}

options=(--batch --decimal-separator=. --group-separator=,)
compare "every cell" "$work/requests.tsv" 0

# The fixed requests and the first drawn ones.
head -n 100000 "$work/requests.tsv" > "$work/sample.tsv"
head -n 100000 "$work/answers.native" > "$work/sample-answers.txt"

# CR LF line ends answer as LF ones do.
sed 's/$/\r/' "$work/sample.tsv" > "$work/crlf.tsv"
compare "CR LF line ends" "$work/crlf.tsv" 0
if ! cmp -s "$work/answers.native" "$work/sample-answers.txt"; then
  echo "compare_batch: FAIL: the answers to CR LF lines are not those to LF lines" >&2
  exit 1
fi

# A Ctrl-Z is an ordinary byte: inside a value it makes no number, alone or at the start of a
# line it makes a line that is not understood; the input goes on after it.
awk '{ $0 = NR % 7 == 0 ? $0 "\032" : NR % 13 == 0 ? "\032" $0 : $0; print }
     NR % 11 == 0 { print "\032" }' "$work/sample.tsv" > "$work/ctrl-z.tsv"
compare "Ctrl-Z bytes" "$work/ctrl-z.tsv" 2

# With no separator option each program reads the locale's own. The first request shows them.
mkdir "$work/locales"
options=(--batch)
probe=$'Weights\tGrams\tKilograms\t1234'
for case in "en_US 1,234.00000000000 Grams = 1.23400000000 Kilograms" \
            "de_DE 1.234,00000000000 Grams = 1,23400000000 Kilograms"; do
  read -r locale expected <<< "$case"
  localedef --no-archive -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8"
  { echo "$probe"; cat "$work/sample.tsv"; } > "$work/locale.tsv"
  (
    # The shell itself cannot switch to the compiled locale; only the programs have to.
    export LOCPATH=$work/locales LC_ALL=$locale.UTF-8 2>/dev/null
    compare "the $locale separators" "$work/locale.tsv" 0
  ) || exit 1
  if [[ $(head -n 1 "$work/answers.native") != "$expected" ]]; then
    echo "compare_batch: FAIL: in $locale the native program answers" \
      "$(head -n 1 "$work/answers.native"), not $expected" >&2
    exit 1
  fi
done
