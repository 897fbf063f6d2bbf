#!/usr/bin/env bash
# The engine and the store link nothing but the standard library: their test programs load no
# Qt library. Usage: no_qt_test.sh PROGRAM...
# In a cross build ORVANTA_EMULATOR names the emulator (qemu-aarch64-static -L ROOT), under
# which the target's own dynamic loader lists the libraries, as ldd does natively.
status=0
libraries() {
  if [[ -n ${ORVANTA_EMULATOR:-} ]]; then
    local emulator
    read -ra emulator <<< "$ORVANTA_EMULATOR"
    "${emulator[@]}" -E LD_TRACE_LOADED_OBJECTS=1 "$1"
  else
    ldd "$1"
  fi
}
for program in "$@"; do
  # A listing without the C library is no listing (ldd of a program it cannot read, say).
  if ! listing=$(libraries "$program" 2>&1) || [[ $listing != *libc.so* ]]; then
    echo "FAIL: cannot list the libraries of $(basename "$program"):"
    printf '%s\n' "$listing"
    status=1
  elif grep -q 'libQt' <<< "$listing"; then
    echo "FAIL: $(basename "$program") loads Qt:"
    grep 'libQt' <<< "$listing"
    status=1
  else
    echo "ok: $(basename "$program") loads no Qt library"
  fi
done
exit $status
