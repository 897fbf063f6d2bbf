#!/usr/bin/env bash
# The Windows orvanta-convert in a console, as a user sees it: the degree sign, a non-ASCII
# group separator and a name typed with an umlaut come out as themselves, in the answers, in a
# message on standard error and in batch mode with the requests typed at the console, which
# Ctrl+Z ends. The console has code page 850, where the UTF-8 bytes of "º" would show as "┬║".
# Usage: console_test.sh CONSOLE_RUN PROGRAM   (console_run, from tests/common, and the .exe)
set -u
run=$1 program=$2
# The Windows name of the program, which console_run starts: Wine's drive Z: is the root.
program="Z:${program//\//\\}"
failures=0 passes=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, expected exit status, expected screen (its lines), then console_run's options and the
# program's arguments. With filter set, the screen goes through that command first.
check() {
  local name=$1 code=$2 want=$3; shift 3
  local options=()
  while [[ ${1:-} == --type ]]; do options+=("$1" "$2"); shift 2; done
  local screen got_code
  # Into a file, not a pipe: a program that console_run gives up on stays behind under Wine
  # (which then counts it as ended) and would hold a pipe open.
  "$run" "${options[@]}" "$program" "$@" </dev/null >"$work/screen" 2>&1; got_code=$?
  screen=$(${filter:-cat} <"$work/screen")
  if [[ $got_code == "$code" && $screen == "$want" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s (want %s)\n  screen [%s]\n  want   [%s]\n' \
      "$name" "$got_code" "$code" "$screen" "$want"
  fi
}
lines() { printf '%s\n' "$@"; }

unknown='unknown unit "Grämm" in Weights; give a unit index (-1 for none) or one of "Centigrams",'
unknown+=' "Drams (avoirdupois)", "Grains", "Grams", "Kilograms", "Milligrams",'
unknown+=' "Ounces (avoirdupois)", "Ounces (troy)", "Pennyweight", "Pounds (avoirdupois)",'
unknown+=' "Pounds (troy)", "Short cwts", "Tons, Long", "Tons, Metric", "Tons, Short"'

check degree-sign 0 "212.0º F = 100.0º C" Temperature F2C 212
check narrow-no-break-space 0 \
  $'1\u202F234,50000000000 Grams = 1\u202F234\u202F500,00000000000 Milligrams' \
  --decimal-separator=, --group-separator=$'\u202F' Weights Grams Milligrams 1234,5
check message 2 "orvanta-convert: $unknown" Weights Grämm Kilograms 1
# In batch mode the console echoes each line as it is typed (Wine's shows a tab as ^I,
# Windows' as blanks, Ctrl+Z as ^Z) and the answer follows it; the screen is held to the
# answers only, without the lines of the requests and Ctrl+Z.
answers() { grep -av -e '^Temperature' -e '^Weights' -e '^\^Z$' || true; }
filter=answers check typed-batch 2 "$(lines '-40.0º C = -40.0º F' "!bad $unknown" \
  '250.00000000000 Grams = 0.25000000000 Kilograms')" \
  --type "$(lines $'Temperature\tC2F\t-40' $'Weights\tGrämm\t4\t1' \
    $'Weights\tGrams\tKilograms\t250' $'\x1A')"$'\n' --batch

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
