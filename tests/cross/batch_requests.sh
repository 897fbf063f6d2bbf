#!/usr/bin/env bash
# Writes the batch requests that the cross builds' answers are compared with the native build's
# on (compare_batch.sh, and the WebAssembly build's under Node): every cell of every category
# and both temperature directions with awkward values (overflow, the subnormal range, digits
# that cut at a tie, long digit strings, signs, zeros, exponents, text that is no number), then
# pseudo-random values of every size up to the count, the same on every machine.
# Usage: tests/cross/batch_requests.sh NATIVE_PROGRAM COUNT > requests.tsv
#   NATIVE_PROGRAM  an orvanta-convert the host runs, whose --list names the cells
set -euo pipefail
native=$1
count=$2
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
  }' "$work/cells.tsv"
