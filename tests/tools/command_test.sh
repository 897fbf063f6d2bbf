#!/usr/bin/env bash
# orvanta-convert as scripts see it: options, output streams and exit codes of each kind of
# request, batch input with either line end, and output that cannot be written.
#   ORVANTA_SYSTEM  Windows when the program is a Windows build (run under Wine), whose command
#                   line, locale data and errors differ where said below
set -u
cmd=$1
windows=false
[[ ${ORVANTA_SYSTEM:-} == Windows ]] && windows=true
failures=0 passes=0
work=$(mktemp -d /tmp/orvanta-convert-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Separators given by option are the same in every locale; the rest of the tests pin C.UTF-8.
export LC_ALL=C.UTF-8
unset LC_NUMERIC LANG LOCPATH

pass() { passes=$((passes + 1)); }
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }

# name, expected exit code, expected stdout, expected stderr substring, args...; standard
# input is the text in $input (empty unless set).
input=""
check() {
  local name=$1 code=$2 out=$3 err=$4; shift 4
  local got_out got_err got_code
  got_out=$(printf '%s' "$input" | "$cmd" "$@" 2>"$work/err"); got_code=$?
  got_err=$(cat "$work/err")
  if [[ $got_code == "$code" && $got_out == "$out" && $got_err == *"$err"* ]]; then
    pass
  else
    fail "$(printf '%s: exit %s (want %s)\n  stdout [%s]\n  want   [%s]\n  stderr [%s]' \
      "$name" "$got_code" "$code" "$got_out" "$out" "$got_err")"
  fi
}

usage_line="Usage: orvanta-convert [OPTIONS] CATEGORY FROM TO VALUE"
# The whole version of the project, as its top CMakeLists.txt gives it.
version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\) .*/\1/p' \
  "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no project version in CMakeLists.txt: [$version]"
bad_line="!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or Temperature<TAB>F2C|C2F<TAB>VALUE"
grams="250.00000000000 Grams = 0.25000000000 Kilograms"
sep=("--decimal-separator=." "--group-separator=,")

# Requests and their outcomes.
check answer 0 "1.00000000000 Tons, Long = 1,016.04690880000 Kilograms" "" \
  "${sep[@]}" Weights "Tons, Long" kilograms 1
check negative-value 0 "-5.00000000000 Grams = -5.00000000000 Grams" "" "${sep[@]}" Weights 3 3 -5
check negative-temperature 0 "-40.0º C = -40.0º F" "" Temperature C2F -40
check negative-index 0 "1.00000000000  = 907.18474000000 Kilograms" "" Weights -1 4 1
check temperature 0 "100.0º C = 212.0º F" "" "${sep[@]}" Temperature C2F 100
check no-target 0 "" "" "${sep[@]}" Weights 3 -1 1
check entry 1 "" "orvanta-convert: not a number: 'abc'" "${sep[@]}" Weights 3 4 abc
check entry-locale-separator 1 "" "orvanta-convert: not a number: '1,5'" "${sep[@]}" Weights 3 4 1,5
check entry-temperature 1 "" "orvanta-convert: not a number: ''" Temperature F2C ""
check unknown-category 2 "" 'unknown category "Nope"' Nope 1 2 3
check unknown-unit 2 "" 'unknown unit "Stone" in Weights' Weights Stone 0 1
check overflow 3 "" "Floating point overflow." Weights 12 5 1e4930
check missing-value 2 "" "a conversion takes CATEGORY FROM TO VALUE" Weights 3 4
check no-request 2 "" "no request given"
check request-with-batch 2 "" "--batch takes its requests from standard input" \
  --batch Weights 3 4 1

# Each form of each option. Options end at the category or at --; an option word after the
# request is part of it.
german="1.234,50000000000 Grams = 1,23450000000 Kilograms"
ungrouped="1234.50000000000 Grams = 1.23450000000 Kilograms"
check separators-joined 0 "$german" "" --decimal-separator=, --group-separator=. Weights 3 4 1234,5
check separators-apart 0 "$german" "" --decimal-separator , --group-separator . Weights 3 4 1234,5
check no-grouping-joined 0 "$ungrouped" "" --decimal-separator=. --group-separator= Weights 3 4 1234.5
check no-grouping-apart 0 "$ungrouped" "" --decimal-separator . --group-separator '' \
  Weights 3 4 1234.5
check space-groups 0 "1 234.50000000000 Grams = 1.23450000000 Kilograms" "" \
  --group-separator=' ' Weights 3 4 1234.5
check no-break-space-groups 0 $'1\u00A0234,50000000000 Grams = 1,23450000000 Kilograms' "" \
  --decimal-separator=, --group-separator $'\u00A0' Weights 3 4 1234,5
check narrow-no-break-space-groups 0 $'1\u202F234,50000000000 Grams = 1,23450000000 Kilograms' "" \
  --decimal-separator , --group-separator=$'\u202F' Weights 3 4 1234,5
check double-dash 0 "-40.0º C = -40.0º F" "" -- Temperature C2F -40
check options-then-double-dash 0 "$ungrouped" "" --group-separator= -- Weights 3 4 1234.5
check option-after-request 1 "" "orvanta-convert: not a number: '--version'" \
  Temperature C2F --version
check version 0 "orvanta-convert $version" "" --version
check version-short 0 "orvanta-convert $version" "" -V
help=$("$cmd" --help)
check help-short 0 "$help" "" -h
[[ $help == "$usage_line"* && $help == *"-h, --help"* && $help == *"-V, --version"* ]] ||
  fail "help text: $help"
check unknown-long-option 2 "" "orvanta-convert: unrecognized option '--bogus'
$usage_line" --bogus Weights 3 4 1
check unknown-short-option 2 "" "orvanta-convert: invalid option -- 'x'
$usage_line" -x
check negative-before-category 2 "" "orvanta-convert: invalid option -- '1'" -1 Weights 3 4
check missing-argument 2 "" "orvanta-convert: option '--group-separator' requires an argument
$usage_line" --group-separator
check unwanted-argument 2 "" "orvanta-convert: option '--list' doesn't allow an argument" --list=3

# Separators that would make an answer line ambiguous, or are not one character.
for c in 0 1 2 3 4 5 6 7 8 9 + - e E $'\t' $'\n' $'\r' $'\u0085'; do
  check "decimal-separator-[$c]" 2 "" "the decimal separator cannot be" \
    --decimal-separator="$c" --group-separator= Weights Grams Kilograms 151
  check "group-separator-[$c]" 2 "" "the group separator cannot be" \
    --decimal-separator=. --group-separator "$c" Weights Grams Kilograms 151
done
for c in . "," x; do
  check "same-separators-[$c]" 2 "" "the decimal and group separators cannot both be '$c'" \
    --decimal-separator="$c" --group-separator="$c" Weights 3 4 1
done
# A space of any kind, or '=', as the decimal separator ("1=5 Grams = 0=0015 Kilograms"); the
# spaces stay fine as group separators (above).
for c in ' ' $'\u00A0' $'\u202F' =; do
  check "decimal-separator-[$c]" 2 "" "the decimal separator cannot be '$c'" \
    --decimal-separator="$c" --group-separator= Weights Grams Kilograms "1${c}5"
done
check decimal-two-characters 2 "" "the decimal separator must be one character" \
  --decimal-separator=ab Weights 3 4 1
check decimal-empty 2 "" "the decimal separator must be one character" \
  --decimal-separator '' Weights 3 4 1
check group-two-characters 2 "" "the group separator must be one character or empty" \
  --group-separator=ab Weights 3 4 1
# A Windows command line is UTF-16, which cannot carry the byte; Wine makes it U+FFFD.
if ! $windows; then
  check group-not-utf8 2 "" "the group separator cannot be malformed UTF-8 (FF)" \
    --group-separator=$'\xff' Weights 3 4 1
  check decimal-overlong 2 "" "the decimal separator cannot be malformed UTF-8 (C0 AE)" \
    --decimal-separator=$'\xc0\xae' Weights 3 4 1
fi

# The pair is checked after the options, whichever of the two comes from the locale. Locales
# with a comma for decimals are compiled for the test into a folder of its own.
if localedef --no-archive -i de_DE -f UTF-8 "$work/de_DE.UTF-8" 2>/dev/null &&
   localedef --no-archive -i fr_FR -f UTF-8 "$work/fr_FR.UTF-8" 2>/dev/null; then
  # The shell itself cannot switch to these locales; only the program has to.
  export LOCPATH=$work LC_ALL=de_DE.UTF-8 2>/dev/null
  check locale-german 0 "$german" "" Weights 3 4 1234,5
  check locale-group-is-decimal 2 "" "cannot both be '.', the locale's group separator" \
    --decimal-separator=. Weights 3 4 1
  check locale-decimal-is-group 2 "" "cannot both be ',', the locale's decimal separator" \
    --group-separator=, Weights 3 4 1
  check locale-both-replaced 0 "1,234.50000000000 Grams = 1.23450000000 Kilograms" "" \
    --group-separator=, --decimal-separator=. Weights 3 4 1234.5
  check locale-group-dropped 0 "1234,50000000000 Grams = 1,23450000000 Kilograms" "" \
    --group-separator= Weights 3 4 1234,5
  LC_ALL=fr_FR.UTF-8 2>/dev/null
  # Windows' own French data may group with the wider no-break space, U+00A0.
  french=$'\u202F'
  $windows && [[ $("$cmd" Weights 3 4 1234,5) == $'1\u00A0'* ]] && french=$'\u00A0'
  check locale-narrow-no-break-space 0 \
    "1${french}234,50000000000 Grams = 1,23450000000 Kilograms" "" Weights 3 4 1234,5
  export LC_ALL=C.UTF-8
  unset LOCPATH
else
  fail "localedef could not compile de_DE.UTF-8 and fr_FR.UTF-8"
fi

# Batch mode, with LF and CR LF line ends: one CR before each LF belongs to the line end, any
# other CR to the value, the CR of a last line without LF too.
input=$'Weights\tGrams\tKilograms\t250\nWeights\tGrams\n'
check batch 2 "$grams"$'\n'"$bad_line" "" "${sep[@]}" --batch
input=$'Weights\tGrams\tKilograms\t250\r\nTemperature\tF2C\t212\r\n'
check batch-crlf 0 "$grams"$'\n212.0º F = 100.0º C' "" "${sep[@]}" --batch
input=$'Weights\tGrams\tKilograms\t2\r50\r\nWeights\tGrams\tKilograms\t250\r\r\nWeights\tGrams\tKilograms\t250\r'
check batch-other-cr 0 $'!entry\n!entry\n!entry' "" "${sep[@]}" --batch
input=$'Weights\tGrams\tKilograms\t250\r\nWeights\tGrams\tKilograms\t250'
check batch-crlf-last-line-without-end 0 "$grams"$'\n'"$grams" "" "${sep[@]}" --batch
input=$'\r\n'
check batch-crlf-empty-line 2 "$bad_line" "" "${sep[@]}" --batch
# A Ctrl-Z is a byte like any other, never the end of the input (as a Windows text stream has it).
input=$'Weights\tGrams\tKilograms\t2\x1a50\n\x1a\nWeights\tGrams\tKilograms\t250\n\x1a'
check batch-ctrl-z 2 $'!entry\n'"$bad_line"$'\n'"$grams"$'\n'"$bad_line" "" "${sep[@]}" --batch
input=""

# A CR as the last byte of one read and its LF as the first of the next: a file is read in
# blocks of 1 MiB, a pipe gives at most its capacity of 64 KiB at a time. Blanks before the
# value pad the first request so its CR is the block's last byte.
crlf_at() {  # offset of the LF
  local head=$'Weights\tGrams\tKilograms\t'
  printf '%s' "$head"
  head -c $(($1 - ${#head} - 4)) /dev/zero | tr '\0' ' '
  printf '250\r\nTemperature\tF2C\t212\r\n'
}
crlf_at 1048576 > "$work/mib.tsv"
crlf_at 65536 > "$work/kib.tsv"
[[ $(head -c 1048576 "$work/mib.tsv" | tail -c 1) == $'\r' ]] || fail "mib.tsv is not laid out"
for source in "file mib.tsv" "pipe kib.tsv"; do
  read -r kind file <<< "$source"
  if [[ $kind == file ]]; then
    got=$("$cmd" "${sep[@]}" --batch < "$work/$file"); code=$?
  else
    # shellcheck disable=SC2002  # the pipe is the point
    got=$(cat "$work/$file" | "$cmd" "${sep[@]}" --batch); code=$?
  fi
  if [[ $code == 0 && $got == "$grams"$'\n212.0º F = 100.0º C' ]]; then
    pass
  else
    fail "CR LF across the read boundary of a $kind: exit $code, [$got]"
  fi
done

list=$("$cmd" --list)
if [[ $list == Weights$'\n'"   0  Centigrams"* && $list == *"  C2F  Celsius to Fahrenheit" ]]; then
  pass
else
  fail "list: $list"
fi

# Output that cannot be written, to a full device or to a closed descriptor, is an error of
# its own with a message, whatever was asked; a request with nothing to print writes nothing.
check_write() {  # name, where (full or closed), expected stderr, args...; input from $input
  local name=$1 where=$2 err=$3 code got_err; shift 3
  if [[ $where == full ]]; then
    printf '%s' "$input" | "$cmd" "$@" >/dev/full 2>"$work/err"; code=$?
  else
    printf '%s' "$input" | "$cmd" "$@" >&- 2>"$work/err"; code=$?
  fi
  got_err=$(cat "$work/err")
  if [[ $code == 3 && $got_err == *"$err"* ]]; then
    pass
  else
    fail "$name to a $where output: exit $code (want 3), stderr [$got_err]"
  fi
}
full="orvanta-convert: cannot write standard output: No space left on device"
closed="orvanta-convert: cannot write standard output: Bad file descriptor"
requests=("--list" "--help" "-h" "--version" "-V" "Weights 3 4 1" "Temperature F2C 212")
for where in full closed; do
  [[ $where == full && ! -w /dev/full ]] && { echo "no /dev/full: skipped"; continue; }
  [[ $where == full ]] && err=$full || err=$closed
  for request in "${requests[@]}"; do
    # shellcheck disable=SC2086  # the request is split into its words on purpose
    check_write "$request" "$where" "$err" "${sep[@]}" $request
  done
  input=$'Weights\tGrams\tKilograms\t250\n'
  check_write batch "$where" "$err" "${sep[@]}" --batch
  input=""
done
if "$cmd" Weights 3 -1 1 >&- 2>"$work/err" && [[ ! -s $work/err ]]; then
  pass
else
  fail "no target to a closed output: $(cat "$work/err")"
fi
# Wine reads a directory given as standard input as an invalid argument.
unreadable="Is a directory"
$windows && unreadable="Invalid argument"
"$cmd" --batch < / 2>"$work/err"; code=$?
if [[ $code == 3 && $(cat "$work/err") == "orvanta-convert: cannot read standard input: $unreadable" ]]; then
  pass
else
  fail "unreadable input: exit $code, $(cat "$work/err")"
fi

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
