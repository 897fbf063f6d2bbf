#!/usr/bin/env bash
# The window on an X server of the test's own (Xvfb), driven from the keyboard as a user drives
# it: in each pane the lists are moved to the table's units, the value is typed and the pane's
# access key pressed (Alt+W for Weights ...); the Information box's text, copied with Ctrl+C,
# gives the answer line, which must be the table's byte for byte (typed_answers.tsv). Alt+C
# closes the window, the store must hold the twelve indices as strings, and a second start must
# give the table's lines for the lists as restored. The Linux program runs on the xcb platform,
# the Windows one under Wine on the windows platform plug-in, with Wine's registry as its store;
# both are held to the one table.
# Usage: window_answers_test.sh TABLE linux PROGRAM
#        window_answers_test.sh TABLE wine WINE_RUN PROGRAM.exe
#   WINE_RUN is cmake/toolchains/wine-run.sh; the Wine prefix is a new one of the test's own.
#   ORVANTA_SHOTS=DIR saves the screen with the window, and with the first answer box, as
#   DIR/<linux|wine>-window.png and DIR/<linux|wine>-answer.png.
# Skipped (77) without Xvfb, xdotool or xclip (packages xvfb, xdotool, xclip).
set -uo pipefail
table=$1 kind=$2
shift 2
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
started=()
# shellcheck disable=SC2317  # run by the trap
finish() {
  ((${#started[@]})) && kill "${started[@]}" 2>/dev/null
  # The prefix's Wine server goes before the prefix.
  if [[ $kind == wine ]]; then
    WINEPREFIX="$work/prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k \
      2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
failures=0 passes=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }
pass() { passes=$((passes + 1)); }
# Polls, up to 60 s, until the command succeeds.
within() { for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done; return 1; }

mkdir -p "$work/screen" && mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -fbdir "$work/screen" 3>"$work/ready" \
  >/dev/null 2>&1 &
started+=($!)
read -r number <"$work/ready"
[[ -n $number ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number

mkdir -m 700 "$work/runtime"
case $kind in
  linux)
    program=$1
    # The program's files in the scratch folder, never the user's.
    run=(env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
         HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
         XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" "$program")
    stored() { cat "$work/config/orvanta/orvanta.reg" 2>/dev/null; }
    ;;
  wine)
    wine_run=$1 program=$2
    # English (United States): "." and "," as on the Linux side's C.UTF-8 below 1000.
    run=(env -u QT_QPA_PLATFORM LANG=en_US.UTF-8 ORVANTA_WINE_DISPLAY="$DISPLAY"
         "$wine_run" "$work/prefix" "$program")
    stored() {
      ORVANTA_WINE_DISPLAY="$DISPLAY" "$wine_run" "$work/prefix" reg query \
        'HKCU\Orvanta.ini\Last Used Source and Dest' 2>/dev/null | tr -d '\r'
    }
    ;;
  *) echo "usage: $0 TABLE linux PROGRAM | TABLE wine WINE_RUN PROGRAM.exe" >&2; exit 2 ;;
esac

# The screen as a PNG, from Xvfb's image of it (an XWD file, 32 bits a pixel, its pixels last).
shot() {  # name
  [[ -n ${ORVANTA_SHOTS:-} ]] || return 0
  mkdir -p "$ORVANTA_SHOTS"
  python3 - "$work/screen/Xvfb_screen0" "$ORVANTA_SHOTS/$kind-$1.png" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
width, height = 800, 600
pixels = data[-width * height * 4:]
rows = b''.join(b'\0' + bytes(p for i in range(y * width, (y + 1) * width)
                              for p in (pixels[4 * i + 2], pixels[4 * i + 1], pixels[4 * i]))
                for y in range(height))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
       + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
open(sys.argv[2], 'wb').write(png)
EOF
}

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
main=
shown() { main=$(window_id Orvanta) && [[ -n $main ]]; }
box=
box_shown() { box=$(window_id Information) && [[ -n $box ]]; }
box_gone() { [[ -z $(window_id Information) ]]; }
# The keys go to the window that has the X input focus; without a window manager it is set here.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.3; }
keys() { xdotool key --delay 40 "$@"; }

# The window's tab stops: four a pane (source list, target list, value field, button), then the
# two directions, one stop as Qt takes a group of radio buttons, the temperature field and the
# buttons. Focus starts at the first.
stops=30 at=0
tab_to() {
  local count=$(((($1 - at) % stops + stops) % stops))
  ((count == 0)) || xdotool key --delay 40 --repeat "$count" Tab
  at=$1
}
pane_index() {
  case $1 in
    Weights) echo 0 ;; "Linear Measure") echo 1 ;; "Liquid Volume") echo 2 ;;
    "Area Measure") echo 3 ;; "Dry Volume") echo 4 ;; "Cubic Measure") echo 5 ;;
    *) return 1 ;;
  esac
}
pane_key() {
  case $1 in
    Weights) echo w ;; "Linear Measure") echo l ;; "Liquid Volume") echo q ;;
    "Area Measure") echo r ;; "Dry Volume") echo d ;; "Cubic Measure") echo u ;;
    Temperature) echo v ;;
  esac
}

# The answer box's line: the box copied with Ctrl+C (title, text and buttons between rules; CR LF
# line ends through Windows' clipboard), its text line.
read_answer() {  # 1 to save the screen with the box (ORVANTA_SHOTS)
  within box_shown || { echo "(no Information box)"; return 1; }
  [[ $1 != 1 ]] || shot answer
  printf 'none' | xclip -selection clipboard -i
  focus "$box"
  keys ctrl+c
  local text=none
  for _ in $(seq 100); do
    text=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r')
    [[ $text != none && -n $text ]] && break
    sleep 0.1
  done
  keys Return
  within box_gone || fail "the Information box stays open"
  focus "$main"
  sed -n 4p <<<"$text"
}

# Starts the program, waits for its window and types the table's rows of that start.
start_and_type() {  # start
  "${run[@]}" >"$work/program-$1.log" 2>&1 &
  local pid=$!
  started+=("$pid")
  at=0
  if ! within shown; then
    fail "start $1: the window is not shown"; cat "$work/program-$1.log"; return 1
  fi
  focus "$main"
  [[ $1 != 1 ]] || shot window
  local first=1 start pane from to value want got index
  while IFS=$'\t' read -r start pane from to value want; do
    [[ $start == "$1" ]] || continue
    if [[ $pane == Temperature ]]; then
      # The direction: the arrow keys move within the pair and check the button they reach.
      tab_to 24
      if [[ $from == C2F ]]; then keys Down; else keys Up; fi
      tab_to 25
    else
      index=$(pane_index "$pane") || { fail "unknown pane $pane"; continue; }
      if [[ $1 == 1 ]]; then
        # The first start shows the first unit of each list.
        tab_to $((4 * index))
        ((from == 0)) || xdotool key --delay 40 --repeat "$from" Down
        tab_to $((4 * index + 1))
        ((to == 0)) || xdotool key --delay 40 --repeat "$to" Down
      fi
      tab_to $((4 * index + 2))
    fi
    xdotool key --delay 20 --repeat 24 BackSpace
    xdotool type --delay 60 "$value"
    keys "alt+$(pane_key "$pane")"
    got=$(read_answer "$((first && $1 == 1))" | tr -d '\r')
    first=0
    if [[ $got == "$want" ]]; then
      pass
      printf 'ok: start %s, %s: %s\n' "$1" "$pane" "$got"
    else
      fail "start $1, $pane $from $to $value: the window answered [$got], the table has [$want]"
    fi
  done < <(grep -v '^#' "$table")
  keys alt+c
  local _
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "start $1: the program is still running after Alt+C"; kill "$pid"
  fi
  wait "$pid" 2>/dev/null
}

if [[ $kind == wine ]]; then
  # Wine has none of the faces the window names; Windows has Arial and MS Sans Serif, which
  # Liberation Sans has the metrics of. Wine's font replacements give them that face, and
  # Bookman Old Style (which Office adds) URW Bookman, as on Linux.
  for pair in "Arial=Liberation Sans" "MS Sans Serif=Liberation Sans" \
              "Bookman Old Style=URW Bookman"; do
    ORVANTA_WINE_DISPLAY="$DISPLAY" "$wine_run" "$work/prefix" reg add \
      'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null ||
      fail "cannot set Wine's replacement for ${pair%%=*}"
  done
fi
start_and_type 1

# The twelve selections as strings: "Weights From"="9" in the file, REG_SZ 9 in the registry.
store=$(stored)
while IFS=$'\t' read -r start pane from to _; do
  [[ $start == 1 && $pane != Temperature ]] || continue
  for pair in "From $from" "To $to"; do
    name="$pane ${pair% *}" index=${pair#* }
    if grep -Eq "^(\"$name\"=\"$index\"|\s+$name\s+REG_SZ\s+$index)\$" <<<"$store"; then
      pass
    else
      fail "the store has no string \"$name\" = \"$index\""
    fi
  done
done < <(grep -v '^#' "$table")
printf 'the store after the first start:\n%s\n' "$store"

start_and_type 2
echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
