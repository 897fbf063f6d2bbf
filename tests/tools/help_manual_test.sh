#!/usr/bin/env bash
# orvanta-convert's --help and its manual page tell one batch protocol: the Batch mode
# paragraph of --help has the words of the page's BATCH MODE section as man shows it, in the
# same order. Also: the page carries the project's version, and man finds nothing in it to
# complain about.
# Usage: help_manual_test.sh ORVANTA-CONVERT MANUAL-PAGE VERSION
set -u
cmd=$1 page=$2 version=$3
if ! command -v man >/dev/null; then
  echo "man is not installed: skipped"
  exit 77
fi
export LC_ALL=C.UTF-8
failures=0 passes=0
pass() { passes=$((passes + 1)); }
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }

# The lines after a heading that starts a line, up to the next line that starts with a word.
section() { awk -v heading="$1" '$0 == heading { on = 1; next } on && /^[^ ]/ { exit } on'; }
# One word a line. --help writes the placeholders as CATEGORY, FROM, ...; the page in lower case.
words() {
  sed -E 's/\b(CATEGORY|FROM|TO|VALUE|MESSAGE|REASON)\b/\L\1/g' | tr -s ' \n' '\n\n' | sed '/^$/d'
}

help_words=$("$cmd" --help | section "Batch mode:" | words)
# Wide lines, neither hyphenated nor justified: only the words and their order are compared.
page_words=$(MANWIDTH=1000 man --nh --nj -l "$page" 2>/dev/null | section "BATCH MODE" | words)
if [[ -z $help_words || -z $page_words ]]; then
  fail "no batch protocol: --help has $(wc -w <<< "$help_words") words, the page $(wc -w <<< "$page_words")"
elif [[ $help_words == "$page_words" ]]; then
  pass
else
  fail "--help's Batch mode and the page's BATCH MODE differ (< --help, > page):"
  diff <(echo "$help_words") <(echo "$page_words") | grep '^[<>]'
fi

if grep -q "^\.TH ORVANTA-CONVERT 1 [0-9-]* \"Orvanta $version\" " "$page"; then
  pass
else
  fail "the page's .TH line does not name Orvanta $version: $(grep '^\.TH' "$page")"
fi

# man prints groff's complaints about the source on standard error.
complaints=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -z $complaints ]]; then
  pass
else
  fail "man --warnings: $complaints"
fi

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
