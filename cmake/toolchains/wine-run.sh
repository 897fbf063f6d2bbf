#!/bin/sh
# Runs a Windows program under wine64 in a Wine prefix of its own. Nothing asks a question (no
# Mono or Gecko installers, no menu entries), and unless told below, nothing shows a window and
# Wine prints no debug output.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
#   PREFIX  the Wine prefix, an absolute path; made when missing
#   ORVANTA_WINE_DISPLAY  an X display to show the program's windows on (DISPLAY is cleared
#           otherwise). The drivers of a prefix's server take the display of its first program,
#           so a prefix is used with one display only.
#   WINEDEBUG  the caller's when set (WINEDEBUG=err+all shows why a start failed); Wine's debug
#           output is off otherwise.
#
# The first run sets the prefix up (wineboot) while the others wait for it, so parallel runs
# never race to make it. Wine's server is started here and kept for a minute after the last
# program (Debian's own quits as soon as none is left), so a series of short runs shares one,
# and the programs that Wine starts beside the first one of a server (the device drivers) are
# started here too, with no stream of the caller's: they would inherit its standard error and
# hold whatever reads it (CTest, a pipe) open for as long as they run.
#
# wine64 starts through its preloader (Debian's wine64-preloader), which takes the addresses
# that Windows programs expect (the shared user data at 0x7ffe0000 among them) before anything
# else is mapped. Without it wine64 takes them only after the C library has set up its heap,
# which the kernel starts anywhere in the gigabyte above wine64: now and then the heap is there
# first, and the program ends at once with status 1 and, Wine's error output being off, no
# word. So the script does not run without it.
set -eu
prefix=$1
shift
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
preloader=$(dirname "$(readlink -f "$wine")")/wine64-preloader
if [ ! -x "$preloader" ]; then
  echo "wine-run.sh: $preloader is missing (Debian package wine64-preloader);" \
    "without it Wine now and then fails to start a program" >&2
  exit 1
fi
export WINEPREFIX="$prefix" WINEDEBUG="${WINEDEBUG--all}" DISPLAY="${ORVANTA_WINE_DISPLAY:-}"
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Wine hides the caller's QT_ variables from Windows programs (they would be a Linux Qt's
# settings) and gives them WINEQT_NAME as QT_NAME instead; here they are the Windows program's
# own (QT_QPA_PLATFORM=offscreen for the window tests), so they are passed on that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -e "$prefix/.ready" ]; then
    # The boot's own server leaves when the boot is done; it is waited for, so that no
    # program meets it on its way out.
    if ! { "$wine" wineboot --init && "$server" -w; } < /dev/null > "$prefix.log" 2>&1 9>&-; then
      echo "wine-run.sh: wineboot could not set up $prefix:" >&2
      cat "$prefix.log" >&2
      exit 1
    fi
    touch "$prefix/.ready"
  fi
  # Fails at once when a server runs for the prefix already. What stays running keeps no
  # stream of the caller's, nor the lock.
  if "$server" -p60 < /dev/null > /dev/null 2>&1 9>&-; then
    "$wine" hostname < /dev/null >> "$prefix.log" 2>&1 9>&-
  fi
  # The lock is held until the drivers are up. The shell runs the last command of a subshell
  # in the subshell's place, which would then run with the lock's descriptor closed, so the
  # lock would be free while the new server starts its drivers: a program started then becomes
  # the server's first and its drivers inherit that program's streams. This keeps the subshell.
  true
) 9> "$prefix.lock"
exec "$wine" "$@"
