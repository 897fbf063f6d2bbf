#!/usr/bin/env bash
# orvanta started without a usable display: one line on stderr and exit status 1 (not Qt's
# abort); --help and --version answer with no display at all; the offscreen platform needs no
# display and still starts, and Qt takes no options from the command line; a store file it cannot
# read is named on stderr with the name it was moved to. No X server is needed.
# On Windows (PLATFORM windows) there is no display to miss: the line names the platform
# plug-in that did not load; --help and --version print the Linux program's bytes when
# redirected, and started from a console (as from cmd) they show in it.
# Usage: display_test.sh PROGRAM VERSION [linux | windows CONSOLE_RUN EXE]
#   CONSOLE_RUN  tests/common's console_run, and EXE the program's .exe that it starts
set -u
program=$1 version=$2 platform=${3:-linux} console_run=${4:-} exe=${5:-}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0 passes=0

# No display of the caller's, and the program's settings in the scratch home, never the user's.
clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
       HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data")
# A window program on Windows writes its lines with CR LF, and Qt's messages go to the
# debugger's output unless told to stay on stderr.
cr=
if [[ $platform == windows ]]; then
  clean+=(QT_FORCE_STDERR_LOGGING=1)
  cr=$'\r'
fi
errors() { tr -d "$cr" <"$home/err"; }
run() {  # environment assignments..., the program and its arguments; stderr goes to $home/err
  "${clean[@]}" "$@" >/dev/null 2>"$home/err"
}

fails() {  # name, expected stderr line, environment assignments...
  local name=$1 want=$2; shift 2
  local code err
  run "$@" "$program"; code=$?
  err=$(errors)
  if [[ $code == 1 && $err == "$want" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s (want 1)\n  stderr [%s]\n  want   [%s]\n' "$name" "$code" "$err" "$want"
  fi
}

if [[ $platform == windows ]]; then
  lead='orvanta: cannot show its window: the Qt platform plug-in did not load'
  fails forced-xcb "$lead (QT_QPA_PLATFORM=\"xcb\")" QT_QPA_PLATFORM=xcb
  fails no-such-platform "$lead (QT_QPA_PLATFORM=\"no-such-platform\")" \
    QT_QPA_PLATFORM=no-such-platform
else
  tail='; it needs a graphical session'
  fails no-display "orvanta: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)$tail"
  fails empty-display "orvanta: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)$tail" \
    DISPLAY=
  fails absent-x-server "orvanta: cannot open the display (DISPLAY=\":97\")$tail" DISPLAY=:97
  fails forced-xcb "orvanta: cannot open the display (DISPLAY=\":97\", QT_QPA_PLATFORM=\"xcb\")$tail" \
    DISPLAY=:97 QT_QPA_PLATFORM=xcb
  fails platform-list \
    "orvanta: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set, QT_QPA_PLATFORM=\"wayland;xcb\")$tail" \
    "QT_QPA_PLATFORM=wayland;xcb"
  fails absent-wayland-server "orvanta: cannot open the display (WAYLAND_DISPLAY=\"wayland-97\")$tail" \
    WAYLAND_DISPLAY=wayland-97
fi

# --help and --version print their text and exit with 0 before any display is looked for,
# wherever they stand among arguments the program ignores; the first of them answers.
usage='Usage: orvanta [--help | --version]'
answers() {  # name, expected first line of stdout, arguments...
  local name=$1 want=$2; shift 2
  local code out err
  # Standard output carries LF alone on Windows too.
  out=$("${clean[@]}" "$program" "$@" 2>"$home/err"); code=$?
  err=$(errors)
  if [[ $code == 0 && -z $err && ${out%%$'\n'*} == "$want" &&
        ($want != "$usage" || $out == *"orvanta(1)"*) ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s (want 0)\n  stdout [%s]\n  want   [%s ...]\n  stderr [%s]\n' \
      "$name" "$code" "$out" "$want" "$err"
  fi
}
answers help "$usage" --help
answers version "orvanta $version" --version
answers among-ignored "orvanta $version" -reverse --version --help

# Started from a console with no standard streams of its own, as cmd starts a window program:
# the text shows in that console, line for line what a redirected run printed.
if [[ $platform == windows ]]; then
  for option in --help --version; do
    want=$("${clean[@]}" "$program" "$option" 2>/dev/null)
    "$console_run" --window "Z:${exe//\//\\}" "$option" </dev/null >"$home/screen" 2>&1
    code=$?
    if [[ $code == 0 && $(<"$home/screen") == "$want" ]]; then
      passes=$((passes + 1))
    else
      failures=$((failures + 1))
      printf 'FAIL console%s: exit %s (want 0)\n  screen [%s]\n  want   [%s]\n' "$option" "$code" \
        "$(<"$home/screen")" "$want"
    fi
  done
fi

# Standard output that cannot be written: a message and exit status 1.
"${clean[@]}" "$program" --version >/dev/full 2>"$home/err"; code=$?
if [[ $code == 1 && $(errors) == "orvanta: cannot write standard output: "* ]]; then
  passes=$((passes + 1))
else
  failures=$((failures + 1))
  printf 'FAIL full-output: exit %s (want 1)\n  stderr [%s]\n' "$code" "$(errors)"
fi

# Offscreen: the program runs on until stopped, and a warning Qt gives while the application is
# built (an unknown style from the environment here) still reaches stderr once it is built. The
# style named on the command line is not Qt's to read: no warning names it.
# Started as a plain command (not through run), so that $! is the program itself and the kill
# below ends it.
"${clean[@]}" QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=no-such-style \
  "$program" -style other-style >/dev/null 2>"$home/err" &
pid=$!
for _ in $(seq 300); do
  grep -q "no-such-style" "$home/err" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null && grep -q "invalid style override 'no-such-style'" "$home/err" &&
   ! grep -q "other-style\|cannot open the display" "$home/err"; then
  passes=$((passes + 1))
else
  failures=$((failures + 1)); printf 'FAIL offscreen\n  stderr [%s]\n' "$(errors)"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# A store file that is not the format (a zero byte on its second line) is kept aside beside it,
# and stderr says so with both names while the window starts. On Windows the store is the
# registry.
if [[ $platform != windows ]]; then
store=$home/config/orvanta/orvanta.reg
mkdir -p "${store%/*}" && printf 'REGEDIT4\n\0\n' >"$store"
"${clean[@]}" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>"$home/err" &
pid=$!
for _ in $(seq 300); do
  grep -q "store file" "$home/err" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
aside=("$store".unparsable-*)
want="orvanta: the store file '$store' cannot be read (line 2 is not in the REGEDIT4 format);"
want+=" it was moved to '${aside[0]}', and the store starts empty"
if kill -0 "$pid" 2>/dev/null && [[ ${#aside[@]} == 1 && -f ${aside[0]} ]] &&
   [[ $(grep "store file" "$home/err") == "$want" ]]; then
  passes=$((passes + 1))
else
  failures=$((failures + 1))
  printf 'FAIL unparsable-store\n  stderr [%s]\n  want   [%s]\n' "$(cat "$home/err")" "$want"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
fi

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
