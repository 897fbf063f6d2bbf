#!/usr/bin/env bash
# The bash completion of orvanta-convert: which words it offers after each kind of option and
# request word. Usage: completion_test.sh path/to/orvanta-convert path/to/completion-script
set -u
cmd=$1
# compopt works only while readline completes; here it only complains.
# shellcheck disable=SC1090  # the script under test
source "$2" 2>/dev/null
failures=0 passes=0

# name, expected candidates joined by '|', then the words of the line, the last one being the
# word under the cursor.
check() {
  local name=$1 want=$2; shift 2
  COMP_WORDS=(orvanta-convert "$@") COMP_CWORD=$#
  COMPREPLY=()
  _orvanta_convert "$cmd" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  local got
  got=$(IFS='|'; printf '%s' "${COMPREPLY[*]}")
  if [[ $got == "$want" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s: [%s]\n  got  [%s]\n  want [%s]\n' "$name" "$*" "$got" "$want"
  fi
}

check options "--batch|--decimal-separator=|--group-separator=|--jobs=|--list|-h|--help|-V|--version|--" -
check long-option "--decimal-separator=" --dec
check option-value-joined "" --decimal-separator=
check separated-argument-typed "" --decimal-separator ""
check after-separated-argument "Weights" --decimal-separator , Wei
check after-empty-separated-argument "Grams" --group-separator "''" Weights Gram
check after-abbreviated-option "Weights" --group , Wei
check after-help "" -h ""
check after-version "" -V ""
check options-after-batch "--group-separator=" --batch --g
check jobs-argument-typed "" --batch --jobs ""
check options-after-jobs "--group-separator=" --batch --jobs 4 --g
check options-after-abbreviated-jobs "--batch" --jo 4 --b
check nothing-after-batch "" --batch ""
check negative-index-is-no-option "Kilograms" Weights -1 Kil
check unit-name-after-double-dash "Pounds (avoirdupois)|Pounds (troy)" -- Weights 3 Pou
check directions "F2C|C2F" Temperature ""
check no-option-after-request "" Weights --

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
