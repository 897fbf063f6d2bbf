#!/usr/bin/env bash
# orvanta on X servers of the test's own (Xvfb): its window's WM_CLASS class is the desktop
# entry's StartupWMClass, and Qt's command-line options that would mirror, restyle or move the
# window leave it as it is without them, pixel for pixel. Skipped without Xvfb and xwininfo
# (packages xvfb, x11-utils). Usage: x11_window_test.sh PROGRAM DESKTOP_ENTRY
set -u
program=$1 desktop=$2
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT
failures=0 passes=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }

# An X server whose screen is also a file (an XWD image, its pixels last), so that two servers'
# screens can be compared. Sets display to its number once it takes connections.
start_server() {  # folder
  mkdir -p "$1" && mkfifo "$1/ready"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -fbdir "$1" 3>"$1/ready" >/dev/null 2>&1 &
  started+=($!)
  display=
  read -r display <"$1/ready"
  [[ -n $display ]] || { echo "Xvfb did not start"; exit 1; }
}
start_server "$work/a"; reference=:$display
start_server "$work/b"; other=:$display
pixels=$((800 * 600 * 4))
screen() { tail -c "$pixels" "$work/$1/Xvfb_screen0"; }
# The window's silver face is on the screen: the window is painted (the empty screen has none).
shown() { LC_ALL=C grep -q $'\xc0\xc0\xc0' "$work/$1/Xvfb_screen0"; }
# Polls, up to 30 s, until the command succeeds.
within() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }
same() { shown a && cmp -s <(screen a) <(screen b); }
gone() { ! shown b; }

mkdir -m 700 "$work/runtime"
# No display of the caller's, and the program's files in the scratch folder, never the user's.
clean=(env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb HOME="$work"
       XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
       XDG_RUNTIME_DIR="$work/runtime")
"${clean[@]}" DISPLAY="$reference" "$program" >/dev/null 2>&1 &
started+=($!)
within shown a || fail "the window is not shown on $reference"

want=$(sed -n 's/^StartupWMClass=//p' "$desktop")
classes=$(xwininfo -display "$reference" -root -tree | sed -n 's/.*("[^"]*" "\([^"]*\)").*/\1/p')
if [[ -n $want && $classes == "$want" ]]; then
  passes=$((passes + 1))
else
  fail "WM_CLASS class of the windows [$classes], StartupWMClass [$want]"
fi

printf 'QWidget { background: red; }\n' >"$work/red.qss"
cases=("-reverse" "-stylesheet $work/red.qss" "-qwindowgeometry 300x200+0+0")
for options in "${cases[@]}"; do
  read -ra arguments <<<"$options"
  "${clean[@]}" DISPLAY="$other" "$program" "${arguments[@]}" >/dev/null 2>&1 &
  pid=$!
  if within same; then
    passes=$((passes + 1))
  else
    fail "orvanta $options: $(cmp -l <(screen a) <(screen b) | wc -l) bytes of the screen differ"
  fi
  kill "$pid"; wait "$pid" 2>/dev/null
  within gone || fail "the window of orvanta $options is still shown"
done

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
