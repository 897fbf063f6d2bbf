#!/usr/bin/env bash
# Runs the same batch requests through a native orvanta-convert and a cross-built one (under
# its emulator) and compares the answers byte for byte. The requests cover every cell of every
# category and both temperature directions with awkward values (overflow, the subnormal range,
# digits that cut at a tie, long digit strings, signs, zeros, exponents, text that is no
# number), then fill up to the count with pseudo-random values of every size. The first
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

# The values every cell and both directions get. The product of the cells and these is far
# below the count; the rest are drawn below.
cat > "$work/values.txt" <<'EOF'
0
-0
+0
0.0
-0.000
0e0
-0e-4951
1
-1
2
10
100
250
98.6
-40
-273.15
-459.67
0.5
2.5
-2.5
1234.5
-1234.5
0.05
0.25
2.25
0.75
0.125
-0.125
0.0625
0.03125
1.000000000005
0.000000000005
0.000000000015
-0.000000000005
9.999999999995
1234.567890123455
99999999.999999995
123456789012345678.5
1234567890123456785
18446744073709551615
18446744073709551616
1e-11
5e-12
4.999999999999e-12
1.5e-11
2.5e-11
1e17
1e18
1e19
1e20
9.99999999999999999e17
123456789e10
1e4932
-1e4932
1e4000
1e4931
5e4931
1.18973149535723176502e4932
1.2e4932
1e308
1e-308
1e-4932
3.36210314311209350626e-4932
1e-4940
3.6e-4951
3.64519953188247460253e-4951
3.3e-4951
1.8e-4951
1e-4951
1e-4960
1e-5000
1e5000
1e0000000000004932
123456789012345678901234567890
123456789012345678901234567890.123456789
0.000000000000000000000000000001234567890123456789
99999999999999999999999999999999999999
-314159265358979323846264338327950288419716939937510
1.00000000000000000000000000000000000001
2.49999999999999999999999999999999999999
1E10
1e-10
1.5e+300
-2e-300
1e0
.5
5.
.
-.
1e
1e+
e5
abc
1,5
1 5
--5
inf
nan
0x10
EOF

# The cells, by unit name, from the native program's own list; a few by index, the target
# outside the list (-1) and names in other case as well.
"$native" --list | awk -F'  +' -v OFS='\t' '
  /^[^ ]/ { category = $0; if (category != "Temperature") order[++c] = category; n[category] = 0; next }
  { unit[category, n[category]++] = $3 }
  END {
    for (i = 1; i <= c; i++) {
      cat = order[i]
      for (s = 0; s < n[cat]; s++) for (t = 0; t < n[cat]; t++) print cat, unit[cat, s], unit[cat, t]
      print cat, 0, n[cat] - 1
      print cat, n[cat] - 1, -1
      print toupper(cat), tolower(unit[cat, 1]), toupper(unit[cat, 0])
    }
    print "Temperature", "F2C"
    print "Temperature", "C2F"
    print "temperature", "c2f"
  }' > "$work/cells.tsv"

# Every cell with every value (and those with blanks around them, which a file of values would
# lose), then drawn cells with drawn values, one in ten a temperature. The draws come from a
# Park-Miller generator in integer steps exact in any awk, so the requests are the same
# everywhere.
awk -F'\t' -v OFS='\t' -v count="$count" -v values="$work/values.txt" '
  function draw(n) { seed = (seed * 16807) % 2147483647; return seed % n }
  function digits(k,   s) {
    s = ""
    while (length(s) < k) s = s sprintf("%09d", draw(1000000000))
    return substr(s, 1, k)
  }
  function value(   k, d, p, v, e) {
    k = 1 + draw(36)
    d = digits(k)
    p = draw(k + 2)  # where the decimal point goes; k + 1 means none
    v = p <= k ? substr(d, 1, p) "." substr(d, p + 1) : d
    if (v == ".") v = "0."
    if (draw(4) == 0) v = "-" v
    # Half have no exponent; of the rest most are moderate, some anywhere in the range, some
    # near overflow and a few in the subnormal range, which the fixed layout shows as zero.
    e = draw(16)
    if (e < 4) v = v "e" (draw(60) - 30)
    else if (e < 6) v = v "e" (draw(9900) - 4960)
    else if (e < 8) v = v "e" (4900 + draw(40))
    else if (e == 8) v = v "e-" (4920 + draw(40))
    return v
  }
  { cell[++cells] = $0 }
  $1 ~ /^[Tt]emperature$/ { warm[++warms] = $0; next }
  { measure[++measures] = $0 }
  END {
    while ((getline v < values) > 0) fixed[++nv] = v
    fixed[++nv] = ""
    fixed[++nv] = " 5"
    fixed[++nv] = "5 "
    fixed[++nv] = "  -5  "
    for (i = 1; i <= cells; i++) for (j = 1; j <= nv; j++) print cell[i], fixed[j]
    seed = 20240601
    for (made = cells * nv; made < count; made++)
      print draw(10) == 0 ? warm[1 + draw(warms)] : measure[1 + draw(measures)], value()
  }' "$work/cells.tsv" > "$work/requests.tsv"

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
