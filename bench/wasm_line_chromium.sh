#!/usr/bin/env bash
# Opens bench/wasm_line.html in headless Chromium, in a profile of its own, waits for the page
# to report its figure through the local server's log and prints it.
# Usage: bench/wasm_line_chromium.sh URL SERVER_LOG   (URL with mode=... and a new id=...)
set -euo pipefail
url=$1
log=$2
id=$(sed -n 's/.*[?&]id=\([^&]*\).*/\1/p' <<< "$url")
profile=$(mktemp -d)
browser=
# Chromium runs in a process group of its own, which is ended whole: its helper processes
# would write into the profile while it is removed.
cleanup() {
  if [[ -n $browser ]]; then
    kill -- "-$browser" 2>/dev/null || true
    wait "$browser" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 -- "-$browser" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$profile"
}
trap cleanup EXIT
setsid chromium --headless --no-sandbox --disable-gpu --no-first-run \
  --user-data-dir="$profile" "$url" > "$profile/chromium.log" 2>&1 &
browser=$!
for _ in $(seq 3000); do
  line=$(grep -o "GET /wasm_line_done?id=$id&[^ ]*" "$log" || true)
  if [[ $line == *"&ns="* ]]; then
    echo "${line##*&ns=}"
    exit 0
  elif [[ -n $line ]]; then
    echo "wasm_line_chromium: the page says ${line#*&}" >&2
    exit 1
  fi
  sleep 0.1
done
echo "wasm_line_chromium: no figure from the page in 300 s" >&2
exit 1
