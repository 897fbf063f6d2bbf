#!/usr/bin/env bash
# orvanta-convert as scripts see it: output streams and exit codes of each kind of request.
set -u
cmd=$1
failures=0 passes=0

check() {  # name, expected exit code, expected stdout, expected stderr substring, args...
  local name=$1 code=$2 out=$3 err=$4; shift 4
  local got_out got_err got_code
  got_out=$("$cmd" "$@" 2>/tmp/orvanta-convert-err.$$); got_code=$?
  got_err=$(cat /tmp/orvanta-convert-err.$$)
  if [[ $got_code == "$code" && $got_out == "$out" && $got_err == *"$err"* ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s (want %s)\n  stdout [%s]\n  want   [%s]\n  stderr [%s]\n' \
      "$name" "$got_code" "$code" "$got_out" "$out" "$got_err"
  fi
}

sep=(--decimal-separator=. --group-separator=,)
check answer 0 "1.00000000000 Tons, Long = 1,016.04690880000 Kilograms" "" \
  "${sep[@]}" Weights "Tons, Long" kilograms 1
check negative-value 0 "-5.00000000000 Grams = -5.00000000000 Grams" "" "${sep[@]}" Weights 3 3 -5
check temperature 0 "100.0º C = 212.0º F" "" "${sep[@]}" Temperature C2F 100
check no-target 0 "" "" "${sep[@]}" Weights 3 -1 1
check entry 1 "" "You must first enter a value to convert
before selecting the button." "${sep[@]}" Weights 3 4 abc
check unknown-category 2 "" 'unknown category "Nope"' Nope 1 2 3
check unknown-unit 2 "" 'unknown unit "Stone" in Weights' Weights Stone 0 1
check overflow 3 "" "Floating point overflow." Weights 12 5 1e4930
check german 0 "1.234,50000000000 Grams = 1,23450000000 Kilograms" "" \
  --decimal-separator=, --group-separator=. Weights 3 4 1234,5
check no-grouping 0 "1234.50000000000 Grams = 1.23450000000 Kilograms" "" \
  --decimal-separator=. --group-separator= Weights 3 4 1234.5
check bad-separator 2 "" "the decimal separator must be one character" --decimal-separator=ab Weights 3 4 1
check missing-value 2 "" "a conversion takes CATEGORY FROM TO VALUE" Weights 3 4
check version 0 "orvanta-convert 3.3" "" --version

batch_out=$(printf 'Weights\tGrams\tKilograms\t250\nWeights\tGrams\n' | "$cmd" "${sep[@]}" --batch); code=$?
if [[ $code == 2 && $batch_out == "250.00000000000 Grams = 0.25000000000 Kilograms"$'\n'"!bad "* ]]; then
  passes=$((passes + 1))
else
  failures=$((failures + 1)); printf 'FAIL batch: exit %s\n%s\n' "$code" "$batch_out"
fi
list=$("$cmd" --list)
if [[ $list == Weights$'\n'"   0  Centigrams"* && $list == *"  C2F  Celsius to Fahrenheit" ]]; then
  passes=$((passes + 1))
else
  failures=$((failures + 1)); printf 'FAIL list\n%s\n' "$list"
fi

rm -f /tmp/orvanta-convert-err.$$
echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
