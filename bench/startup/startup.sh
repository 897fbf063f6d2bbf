#!/bin/sh
# Time from process start to the window being mapped, for orvanta and for a minimal Qt Widgets
# program with a window of the same size (empty, and with one line of text), in one hyperfine
# run; then the peak resident memory of each up to that moment (median of 15 runs). Usage: bench/startup/startup.sh [build folder]
# (default build/default; build the target startup_bench_tools first). Runs under its own Xvfb
# unless DISPLAY is set; needs xvfb-run and hyperfine.
set -eu
build=$(cd "${1:-build/default}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build"
fi
wait="$build/bench/startup/orvanta_wait_mapped"
orvanta="$build/app/orvanta"
minimal="$build/bench/startup/orvanta_minimal_window"
# A private home, so that the runs neither read nor write the user's stored selections.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export QT_QPA_PLATFORM=xcb

hyperfine -N --warmup 5 --runs 40 ${HYPERFINE_OPTIONS:-} \
  --command-name orvanta "$wait $orvanta" \
  --command-name minimal "$wait $minimal" \
  --command-name "minimal with text" "$wait $minimal --text"

median_rss() {
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do "$wait" --print-rss "$@"; done |
    sort -n | sed -n 8p
}
rss_orvanta=$(median_rss "$orvanta")
rss_minimal=$(median_rss "$minimal")
rss_text=$(median_rss "$minimal" --text)
echo "Peak resident memory up to the window being mapped (median of 15):"
echo "  orvanta  $((rss_orvanta / 1024)).$(( (rss_orvanta % 1024) * 10 / 1024 )) MiB ($rss_orvanta KiB)"
echo "  minimal  $((rss_minimal / 1024)).$(( (rss_minimal % 1024) * 10 / 1024 )) MiB ($rss_minimal KiB)"
echo "  minimal with text  $((rss_text / 1024)).$(( (rss_text % 1024) * 10 / 1024 )) MiB ($rss_text KiB)"
awk -v a="$rss_orvanta" -v b="$rss_minimal" -v c="$rss_text" 'BEGIN {
  printf "  orvanta / minimal: %.2f, orvanta / minimal with text: %.2f (goal: at most 1.15)\n", a / b, a / c }'
