#!/bin/sh
# Runs a Windows program under wine64 in a Wine prefix of its own. Nothing shows a window or
# asks a question: no display, no Mono or Gecko installers, no menu entries, no debug output.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
#   PREFIX  the Wine prefix, an absolute path; made when missing
#
# The first run sets the prefix up (wineboot) while the others wait for it, so parallel runs
# never race to make it. Wine's server is started here and kept for a minute after the last
# program (Debian's own quits as soon as none is left), so a series of short runs shares one,
# and the programs that Wine starts beside the first one of a server (the device drivers) are
# started here too, with no stream of the caller's: they would inherit its standard error and
# hold whatever reads it (CTest, a pipe) open for as long as they run.
set -eu
prefix=$1
shift
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$prefix" WINEDEBUG=-all DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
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
) 9> "$prefix.lock"
exec "$wine" "$@"
