#!/bin/sh
# Runs a Windows program under wine64 in a Wine prefix of its own, which the first run sets up
# (wineboot) while the others wait for it, so parallel runs never race to make it. Nothing
# shows a window or asks a question: no display, no Mono or Gecko installers, no menu entries,
# no debug output. The Wine server is kept for a minute after the last program ends, so a
# series of short runs does not start one for each (Debian's starts one that quits at once).
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
#   PREFIX  the Wine prefix, an absolute path; made when missing
set -eu
prefix=$1
shift
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$prefix" WINEDEBUG=-all DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
if [ ! -e "$prefix/.ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -e "$prefix/.ready" ]; then
      if ! "$wine" wineboot --init > "$prefix.log" 2>&1; then
        echo "wine-run.sh: wineboot could not set up $prefix:" >&2
        cat "$prefix.log" >&2
        exit 1
      fi
      touch "$prefix/.ready"
    fi
  ) 9> "$prefix.lock"
fi
# Starts the server unless one runs for the prefix already (then it leaves at once). It keeps
# none of the caller's streams open.
"$server" -p60 < /dev/null > /dev/null 2>&1 || true
exec "$wine" "$@"
