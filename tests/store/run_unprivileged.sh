#!/bin/sh
# Runs a test program with file permissions enforced: as the user nobody when started as root,
# whose permission override would make permission tests pass for the wrong reason; as is
# otherwise. setpriv comes with util-linux.
set -e
if [ "$(id -u)" = 0 ]; then
  # A cross build's launcher is a script, which the shell has to read as nobody; where a folder
  # above the build is closed to others it cannot, and the test is skipped (77).
  if [ "$(head -c 2 "$1")" = "#!" ] &&
     ! setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -r "$1"; then
    echo "skipped: $1 cannot be read as nobody (a folder above it is closed to others)"
    exit 77
  fi
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"
