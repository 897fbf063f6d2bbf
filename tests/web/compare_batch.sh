#!/usr/bin/env bash
# Runs the batch requests of the cross comparisons (tests/cross/batch_requests.sh: every cell
# with awkward values, then drawn ones) through the WebAssembly engine under Node, one batchLine
# call a line as the page would make it, and compares the answers byte for byte with a native
# orvanta-convert's, with a point and with a comma as the decimal separator.
# Usage: tests/web/compare_batch.sh NATIVE_PROGRAM WEB_BUILD [REQUESTS]
#   WEB_BUILD   the folder with engine.js and the module (build/wasm/web)
#   REQUESTS    how many requests, at least 1,000,000 (the default)
set -euo pipefail
native=$1
web=$2
count=${3:-1000000}
if ((count < 1000000)); then
  echo "compare_batch: REQUESTS must be at least 1,000,000" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

"$here/../cross/batch_requests.sh" "$native" "$count" > "$work/requests.tsv"
for pair in ". ," ", ."; do
  read -r decimal group <<< "$pair"
  "$native" --batch "--decimal-separator=$decimal" "--group-separator=$group" \
    < "$work/requests.tsv" > "$work/native.txt"
  node "$here/compare_batch.mjs" "$web" "$work/requests.tsv" "$decimal" "$group" \
    "$work/native.txt"
done
