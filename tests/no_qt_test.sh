#!/usr/bin/env bash
# The engine and the store link nothing but the standard library: their test programs load no
# Qt library. Usage: no_qt_test.sh PROGRAM...
status=0
for program in "$@"; do
  if ldd "$program" | grep -q 'libQt'; then
    echo "FAIL: $(basename "$program") loads Qt:"
    ldd "$program" | grep 'libQt'
    status=1
  else
    echo "ok: $(basename "$program") loads no Qt library"
  fi
done
exit $status
