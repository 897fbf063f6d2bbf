#!/bin/sh
# Start-up of the window under Xvfb, against the floor window (floor_window.cpp: the main window's
# controls in Qt's defaults, with a plain About dialog) and a minimal window of the same size
# (empty, and with one line of text):
#   - time from process start to the window being mapped: one hyperfine run of all four, then
#     the medians of RUNS runs of orvanta and the floor taken in turns;
#   - peak resident memory up to that moment, from the same runs in turns;
#   - the About window's first opening: in each of those runs, once the window is idle, a click
#     on the About button and the time until the About window is mapped;
#   - instructions (valgrind's callgrind, all threads): from process start to the first
#     xcb_map_window (the main window), and from the About button's clicked() to the next one
#     (the About window);
#   - the About window as the first window of a process (tests/dialogs/info_windows_harness
#     about, as bench/about_cpu.sh opens it, against orvanta_floor_window --about): time from
#     process start to it being mapped, and instructions from entering ShowAbout to then.
# Usage: bench/startup/startup.sh [build folder]   (default build/default; build the target
# startup_bench_tools, and for the last part info_windows_harness, first). Runs under its own
# Xvfb unless DISPLAY is set; pin it with taskset (taskset -c 13,14 bench/startup/startup.sh ...)
# and Xvfb and the programs run there too. Needs xvfb-run, hyperfine and, for the instructions,
# valgrind. RUNS (default 21) runs in turns; ORVANTA and HARNESS name another orvanta and
# info_windows_harness to measure (another build's, to compare).
set -eu
build=$(cd "${1:-build/default}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build"
fi
runs=${RUNS:-21}
wait="$build/bench/startup/orvanta_wait_mapped"
orvanta=${ORVANTA:-$build/app/orvanta}
floor="$build/bench/startup/orvanta_floor_window"
minimal="$build/bench/startup/orvanta_minimal_window"
harness=${HARNESS:-$build/tests/dialogs/info_windows_harness}
[ -x "$harness" ] || harness=
about=432,381  # the middle of the About button, in both windows
# A private home, so that the runs neither read nor write the user's stored selections.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

hyperfine -N --warmup 5 --runs 40 ${HYPERFINE_OPTIONS:-} \
  --command-name orvanta "$wait $orvanta" \
  --command-name floor "$wait $floor" \
  --command-name minimal "$wait $minimal" \
  --command-name "minimal with text" "$wait $minimal --text"

# Runs in turns: orvanta, floor, orvanta, ...; each line a program, a figure's name and value.
for _ in $(seq "$runs"); do
  "$wait" --print-time --print-rss --click "$about" "$orvanta" | sed 's/^/orvanta /'
  "$wait" --print-time --print-rss --click "$about" "$floor" | sed 's/^/floor /'
  if [ -n "$harness" ]; then
    "$wait" --print-time "$harness" about | sed 's/^/harness /'
    "$wait" --print-time "$floor" --about | sed 's/^/floor-about /'
  fi
done >"$home/turns"
for _ in $(seq 15); do
  "$wait" --print-rss "$minimal" --text | sed 's/^/text /'
done >>"$home/turns"

# Instructions: callgrind writes its counts on entering each function named and counts again
# from zero. In the main windows' runs dump 1 ends at the main window's mapping, 2 at the click,
# 3 at the About window's mapping; in the About windows' runs, 1 at entering the function that
# opens it and 2 at its mapping.
callgrind() {  # name click|show dump-before... program arguments...
  name=$1 how=$2
  shift 2
  set -- valgrind --tool=callgrind --callgrind-out-file="$home/$name.callgrind" "$@"
  if [ "$how" = click ]; then set -- --click "$about" "$@"; fi
  "$wait" "$@" >/dev/null 2>&1 || true
}
if command -v valgrind >/dev/null; then
  callgrind orvanta click --dump-before=xcb_map_window --dump-before='QAbstractButton::clicked*' \
    "$orvanta"
  callgrind floor click --dump-before=xcb_map_window --dump-before='QAbstractButton::clicked*' \
    "$floor"
  if [ -n "$harness" ]; then
    callgrind harness show --dump-before='orvanta::dialogs::ShowAbout*' \
      --dump-before=xcb_map_window "$harness" about
    callgrind floor-about show --dump-before='*ShowAboutFloor*' --dump-before=xcb_map_window \
      "$floor" --about
  fi
fi
instructions() {  # name dump
  sed -n 's/^totals: //p' "$home/$1.callgrind.$2" 2>/dev/null |
    awk '{ printf "%.2f M", $1 / 1e6; found = 1 } END { if (!found) print 0 }'
}

# A line of the table: a figure of orvanta and of its floor, their ratio and its goal.
line() {  # what orvanta-figure floor-figure goal
  awk -v what="$1" -v o="$2" -v f="$3" -v goal="$4" 'BEGIN {
    if (o + 0 <= 0 || f + 0 <= 0) { printf "  %-28s (not measured)\n", what; exit }
    printf "  %-28s %s / %s = %.2f (goal: at most %s)\n", what, o, f, (o + 0) / (f + 0), goal }'
}
# Median [smallest-largest] of a figure of one program's runs, divided by divisor.
shown() {  # program figure divisor unit
  awk -v p="$1" -v f="$2" '$1 == p && $2 == f { print $3 }' "$home/turns" | sort -n |
    awk -v d="$3" -v unit="$4" '{ v[NR] = $1 / d }
      END { if (!NR) { print 0; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %s [%.1f-%.1f]", m, unit, v[1], v[NR] }'
}

echo
echo "Against the floor window: orvanta / floor, medians of $runs runs in turns [smallest-largest]"
line "exec to window mapped" "$(shown orvanta mapped_us 1000 ms)" \
  "$(shown floor mapped_us 1000 ms)" 1.10
line "instructions to mapped" "$(instructions orvanta 1)" "$(instructions floor 1)" 1.10
line "peak resident memory" "$(shown orvanta rss_kib 1024 MiB)" \
  "$(shown floor rss_kib 1024 MiB)" 1.05
line "About, click to mapped" "$(shown orvanta click_us 1000 ms)" \
  "$(shown floor click_us 1000 ms)" 1.5
line "About, instructions" "$(instructions orvanta 3)" "$(instructions floor 3)" 1.5
echo "The About window as the first window: info_windows_harness about / orvanta_floor_window --about"
line "exec to window mapped" "$(shown harness mapped_us 1000 ms)" \
  "$(shown floor-about mapped_us 1000 ms)" 1.5
line "instructions, open to mapped" "$(instructions harness 2)" \
  "$(instructions floor-about 2)" 1.5
echo "Against the minimal window with text (one label): orvanta / minimal"
line "peak resident memory" "$(shown orvanta rss_kib 1024 MiB)" \
  "$(shown text rss_kib 1024 MiB)" 1.15
