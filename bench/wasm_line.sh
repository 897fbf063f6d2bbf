#!/usr/bin/env bash
# The cost of one answer line in the WebAssembly engine against the native software build's:
# the same file of the benchmarks' mixed requests (bench/request_stream.h, by unit names),
# read into memory first and answered line by line with the batch's answer to one line.
#   native   the portable build's orvanta_batch_lines (software extended arithmetic)
#   loop     the WebAssembly module under Node, every line answered inside it (batchLines)
#   calls    the same from JavaScript, one batchLine call a line, as the page calls the engine
#   browser  the loop and the calls in headless Chromium, when it is installed (-b)
# The programs run in turns, pinned to one core; each figure is ns per line, the median of
# the rounds, with its ratio to the native figure (the goal: at most 2 x). Chromium answers on
# one thread too, but its other processes and threads (the browser's, the compositor's, the
# compiler's in the background) take half that thread's time when they share its one core:
# give it more with -B.
#
# Usage: bench/wasm_line.sh [-n REQUESTS] [-r ROUNDS] [-c CORE] [-b] [-B CORES]
#                           [PORTABLE_BUILD [WASM_BUILD]]
#   PORTABLE_BUILD  default build/portable (its benchmarks built)
#   WASM_BUILD      default build/wasm
#   -n   requests in the file (default 1,000,000)
#   -r   rounds (default 5)
#   -c   the core (default 1)
#   -b   also in headless Chromium
#   -B   the cores Chromium runs on (default the core of -c), e.g. 7-9
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=1000000
rounds=5
core=1
browser=0
browser_cores=
while getopts n:r:c:bB: option; do
  case $option in
    n) count=$OPTARG ;;
    r) rounds=$OPTARG ;;
    c) core=$OPTARG ;;
    b) browser=1 ;;
    B) browser_cores=$OPTARG ;;
    *) sed -n '/^# Usage/,/^#   -B/p' "${BASH_SOURCE[0]}" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
portable=${1:-$root/build/portable}
wasm=${2:-$root/build/wasm}
for file in "$portable/bench/orvanta_request_file" "$portable/bench/orvanta_batch_lines" \
            "$wasm/web/engine.js"; do
  [[ -e $file ]] || { echo "no $file: build the portable and wasm presets first" >&2; exit 1; }
done

base=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && base=/dev/shm
work=$(mktemp -d "$base/orvanta-wasm-line.XXXXXX")
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"$portable/bench/orvanta_request_file" "$count" > "$work/requests.tsv"

labels=(native loop calls)
cores=("$core" "$core" "$core")
commands=("$portable/bench/orvanta_batch_lines $work/requests.tsv"
          "node $root/bench/wasm_line.mjs $wasm/web $work/requests.tsv loop"
          "node $root/bench/wasm_line.mjs $wasm/web $work/requests.tsv calls")
if ((browser)); then
  command -v chromium > /dev/null || { echo "no chromium for -b" >&2; exit 1; }
  # The page, the engine and the requests from a local server, whose log the page's figure
  # comes back through.
  mkdir "$work/site"
  cp "$wasm/web/engine.js" "$wasm/web/orvanta-engine.js" "$wasm/web/orvanta-engine.wasm" \
    "$root/bench/wasm_line.html" "$work/site/"
  ln -s ../requests.tsv "$work/site/requests.tsv"
  python3 -m http.server --bind 127.0.0.1 --directory "$work/site" 0 > "$work/server.log" 2>&1 &
  server=$!
  for _ in $(seq 50); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log")
    [[ -n $port ]] && break
    sleep 0.1
  done
  [[ -n $port ]] || { echo "the local server did not start" >&2; exit 1; }
  for mode in loop calls; do
    labels+=("browser $mode")
    cores+=("${browser_cores:-$core}")
    commands+=("$root/bench/wasm_line_chromium.sh http://127.0.0.1:$port/wasm_line.html?mode=$mode&id=ID $work/server.log")
  done
fi

echo "requests: $count; rounds: $rounds; core $core${browser_cores:+, Chromium on $browser_cores};" \
  "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
: > "$work/samples.tsv"
for ((round = 1; round <= rounds; round++)); do
  for ((i = 0; i < ${#labels[@]}; i++)); do
    ns=$(taskset -c "${cores[i]}" ${commands[i]//ID/$round-$i})
    printf '%s\t%d\t%s\n' "${labels[i]}" "$round" "$ns" >> "$work/samples.tsv"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
ratios=()
for ((i = 1; i < ${#labels[@]}; i++)); do ratios+=(--ratio "${labels[i]}/native<=2"); done
python3 "$root/bench/figures.py" --unit ns "${ratios[@]}" "$work/samples.tsv"
