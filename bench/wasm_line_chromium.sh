#!/usr/bin/env bash
# Opens a page of bench/wasm_line.html in headless Chromium, in a profile of its own, and prints
# the figure the page put into its title. Usage: bench/wasm_line_chromium.sh URL
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
dom=$(chromium --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$profile" \
  --virtual-time-budget=600000 --dump-dom "$1" 2> "$profile/chromium.log")
title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' <<< "$dom")
if [[ ! $title =~ ^[0-9.]+$ ]]; then
  echo "wasm_line_chromium: the page says '${title:-nothing}'" >&2
  tail -n 5 "$profile/chromium.log" >&2
  exit 1
fi
echo "$title"
