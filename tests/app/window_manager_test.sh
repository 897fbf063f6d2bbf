#!/usr/bin/env bash
# orvanta under a window manager, on an X server of the test's own (Xvfb). Each window (the main
# window, Help, About, the information box and the error box of a start with a stored value of
# the wrong type) has a close box and no sizing, maximising or minimising; a request to minimise it
# leaves it on the screen; Help, About and the boxes are dialogs transient for the main window;
# and each frame is centred on the work area from the moment the window is mapped. After the
# error box the main window can be resized, as the layout's fallback has it.
# Skipped (77) without Xvfb, xprop, xwininfo, xdotool (packages xvfb, x11-utils, xdotool) or the
# window manager. Usage: window_manager_test.sh PROGRAM WINDOW_MANAGER (openbox or icewm)
set -u
program=$1 wm=$2
for tool in Xvfb xprop xwininfo xdotool "$wm"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT
failures=0 passes=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }
check() {  # description, command...
  local what=$1; shift
  if "$@"; then passes=$((passes + 1)); else fail "$what"; fi
}
# Polls, up to 30 s, until the command succeeds.
within() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }

mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/ready" >/dev/null 2>&1 &
started+=($!)
read -r display <"$work/ready"
[[ -n $display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
mkdir -m 700 "$work/runtime"
# The window manager's and the program's files in the scratch folder, never the user's.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
"$wm" >"$work/wm.log" 2>&1 &
started+=($!)
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
within managed || { echo "$wm did not start"; cat "$work/wm.log"; exit 1; }
# The work area takes the space a task bar keeps for itself; the window manager may set it just
# after it announces itself.
four='\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)'
workarea() { xprop -root _NET_WORKAREA | sed -n "s/.*= $four.*/\\1 \\2 \\3 \\4/p"; }
within test -n "$(workarea)"

# The viewable window of the program whose title is the given text, if there is one.
window() {  # title
  local id
  for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}
found() { window "$1" >/dev/null; }
gone() { ! found "$1"; }
# The client area's place on the screen: x y width height.
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n "s/.*= $four\$/\\1 \\2 \\3 \\4/p"; }
actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/_NET_WM_ACTION_//g'; }
offers() { [[ $(actions "$1") =~ [=,]\ $2(,|$) ]]; }
type_of() {  # the first of the window's types
  xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z]*\).*/\1/p'
}
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# \(0x[0-9a-f]*\)/\1/p'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The frame's centre against the work area's, both doubled: within one, half a pixel.
centred() {  # window
  local x y w h l r t b ax ay aw ah
  read -r x y w h < <(place "$1")
  read -r l r t b < <(extents "$1")
  read -r ax ay aw ah < <(workarea)
  [[ -n $l && -n $ax ]] || return 1
  local dx=$((2 * (x - l) + w + l + r - 2 * ax - aw))
  local dy=$((2 * (y - t) + h + t + b - 2 * ay - ah))
  ((${dx#-} <= 1 && ${dy#-} <= 1)) && return 0
  echo "  frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t));" \
    "work area ${aw}x$ah at $ax,$ay"
  return 1
}

# The checks of one window of fixed size, shown and not yet closed: where it was when it was
# first seen mapped (it does not move after that), its frame's actions, and a minimise request.
fixed_window() {  # name, id, position when first seen
  local name=$1 id=$2 first=$3
  check "$name: its frame is centred on the work area" centred "$id"
  check "$name: the window does not move once mapped ($first, then $(place "$id"))" \
    test "$(place "$id")" == "$first"
  check "$name: the close box is offered [$(actions "$id")]" offers "$id" CLOSE
  local action
  for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    check "$name: $action is not offered [$(actions "$id")]" eval "! offers $id $action"
  done
  # openbox offers minimising to every normal window and dialog whatever its hints say (its
  # frames ignore the Motif hints' minimise bit), so there the window takes the request back.
  if [[ $wm != openbox ]]; then
    check "$name: MINIMIZE is not offered [$(actions "$id")]" eval "! offers $id MINIMIZE"
  fi
  xdotool windowminimize "$id"
  sleep 0.5
  check "$name: still on the screen after a request to minimise it" within viewable "$id"
}

# A window of the program, by title, once it is mapped, with its place at that moment.
await() {  # title; sets id and first
  id= first=
  within found "$1" || return 1
  id=$(window "$1")
  first=$(place "$id")
}

"$program" >"$work/program.log" 2>&1 &
started+=($!)
if await Orvanta; then
  main=$id
  check "main window: a normal window" test "$(type_of "$main")" == NORMAL
  check "main window: transient for no window" test -z "$(transient_for "$main")"
  fixed_window "main window" "$main" "$first"
  # Help (Alt+H), About (Alt+A) and, for the empty value field, the information box (Alt+W);
  # Enter presses each one's OK.
  for entry in 'alt+h:How to use "Orvanta"' 'alt+a:About "Orvanta"' 'alt+w:Information'; do
    key=${entry%%:*} title=${entry#*:}
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    xdotool key "$key"
    if await "$title"; then
      check "$title: a dialog" test "$(type_of "$id")" == DIALOG
      check "$title: transient for the main window" test "$(transient_for "$id")" == \
        "$(printf '0x%x' "$main")"
      fixed_window "$title" "$id" "$first"
      xdotool windowactivate --sync "$id" >/dev/null 2>&1
      xdotool key Return
      check "$title: Enter closes it" within gone "$title"
    else
      fail "$title is not shown after $key"
    fi
  done
else
  fail "the main window is not shown"
fi
kill "${started[-1]}"; wait "${started[-1]}" 2>/dev/null

# A stored value of the wrong type: the error box at start belongs to the main window, which
# after it is shown resizable.
mkdir -p "$XDG_CONFIG_HOME/orvanta"
printf '%s\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Orvanta.ini\Last Used Source and Dest]' \
  '"Weights From"=dword:00000003' >"$XDG_CONFIG_HOME/orvanta/orvanta.reg"
"$program" >"$work/program.log" 2>&1 &
started+=($!)
if await Orvanta; then
  box=$id owner=$(transient_for "$id")
  check "error box: a dialog" test "$(type_of "$box")" == DIALOG
  fixed_window "error box" "$box" "$first"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  xdotool key Return
  main_shown() { main=$(window Orvanta) && [[ $main != "$box" ]]; }
  if within main_shown; then
    check "error box: transient for the main window" test "$owner" == "$(printf '0x%x' "$main")"
    check "main window after the error box: resizing is offered [$(actions "$main")]" \
      offers "$main" RESIZE
    check "main window after the error box: its frame is centred on the work area" centred "$main"
  else
    fail "the main window is not shown after the error box"
  fi
else
  fail "the error box is not shown"
fi

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
