#!/usr/bin/env bash
# Every example under "Examples:" in orvanta-convert --help works as written in the shell of
# its system, bash or, for a Windows build, cmd (under Wine): each gives its one answer line,
# on standard output or in the answers.txt it writes, and exit status 0. So a quoting or a
# command that the shell does not have ('' or printf in cmd) fails here.
# Usage: help_examples_test.sh PROGRAM   (for a Windows build the .exe itself)
#   ORVANTA_SYSTEM    Windows for a Windows build
#   ORVANTA_EMULATOR  for a Windows build, the command that runs a Windows program (wine-run.sh
#                     PREFIX), which runs cmd
set -u
folder=$(cd "$(dirname "$1")" && pwd)
program=$folder/$(basename "$1")
windows=false
run=()
if [[ ${ORVANTA_SYSTEM:-} == Windows ]]; then
  windows=true
  read -ra run <<< "${ORVANTA_EMULATOR:?the Windows build needs ORVANTA_EMULATOR}"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
unset LC_NUMERIC LANG LOCPATH
failures=0 passes=0

# The answers of the examples, in their order. The file the batch examples read has one
# request, with a Windows line end.
grams="250.00000000000 Grams = 0.25000000000 Kilograms"
want=(
  "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms"
  "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms"
  "212.0º F = 100.0º C"
  "1,50000000000 Grams = 0,00150000000 Kilograms"
  "$grams"
  "$grams"
)
printf 'Weights\tGrams\tKilograms\t250\r\n' > "$work/requests.tsv"

mapfile -t examples < <("${run[@]}" "$program" --help | tr -d '\r' |
  awk '$0 == "Examples:" { on = 1; next } on && /^$/ { exit } on { sub(/^  /, ""); print }')
if [[ ${#examples[@]} != "${#want[@]}" ]]; then
  echo "FAIL --help has ${#examples[@]} examples, the test knows the answers of ${#want[@]}:"
  printf '  %s\n' "${examples[@]}"
  exit 1
fi

# The shell finds the program through PATH, as a user's would; Wine's drive Z: is the root.
$windows && folder="Z:${folder//\//\\}"
for i in "${!examples[@]}"; do
  example=${examples[i]}
  rm -f "$work/answers.txt"
  if $windows; then
    printf '@echo off\r\nset PATH=%s;%%PATH%%\r\n%s\r\n' "$folder" "$example" > "$work/example.cmd"
    (cd "$work" && "${run[@]}" cmd /c example.cmd) < /dev/null > "$work/out" 2>&1
  else
    (cd "$work" && PATH="$folder:$PATH" bash -c "$example") < /dev/null > "$work/out" 2>&1
  fi
  code=$?
  got=$(cat "$work/out" "$work/answers.txt" 2>/dev/null | tr -d '\r')
  if [[ $code == 0 && $got == "${want[i]}" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n  exit %s, output [%s]\n  want [%s]\n' "$example" "$code" "$got" "${want[i]}"
  fi
done

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
