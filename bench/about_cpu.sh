#!/usr/bin/env bash
# CPU use of the open About window: starts info_windows_harness under Xvfb, samples the process's
# CPU time (user + system, all threads, from /proc/PID/stat) over a window of wall time and prints
# CPU seconds per wall second. The goal is at most 0.02 (2 % of one core).
#
#   bench/about_cpu.sh [build-dir] [seconds]     defaults: build/default, 10
#
# Needs xvfb (xvfb-run) and the target info_windows_harness built in the build directory.
set -euo pipefail

build_dir=${1:-build/default}
seconds=${2:-10}
harness="$build_dir/tests/dialogs/info_windows_harness"
if [[ ! -x "$harness" ]]; then
  echo "about_cpu.sh: $harness not found; build the target info_windows_harness first" >&2
  exit 1
fi

export HARNESS=$(realpath "$harness") SECONDS_TO_SAMPLE=$seconds
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -euo pipefail
  export QT_QPA_PLATFORM=xcb
  "$HARNESS" about &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  # utime + stime in clock ticks; the fields after the command name, which may hold spaces.
  cpu_ticks() { sed "s/^.*) //" "/proc/$pid/stat" | awk "{ print \$12 + \$13 }"; }
  sleep 2  # let the window open and settle before sampling
  kill -0 "$pid"
  t0=$(cpu_ticks); w0=$(date +%s.%N)
  sleep "$SECONDS_TO_SAMPLE"
  t1=$(cpu_ticks); w1=$(date +%s.%N)
  awk -v t0="$t0" -v t1="$t1" -v w0="$w0" -v w1="$w1" -v hz="$(getconf CLK_TCK)" "BEGIN {
    cpu = (t1 - t0) / hz; wall = w1 - w0; share = cpu / wall
    printf \"About window open: %.2f CPU s in %.2f wall s = %.4f CPU s per wall s (%.2f %% of one core)\\n\", cpu, wall, share, 100 * share
  }"
'
