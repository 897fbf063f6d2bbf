#!/bin/sh
# Runs a test program with file permissions enforced: as the user nobody when started as root,
# whose permission override would make permission tests pass for the wrong reason; as is
# otherwise. setpriv comes with util-linux.
set -e
if [ "$(id -u)" = 0 ]; then
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"
