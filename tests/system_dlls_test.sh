#!/usr/bin/env bash
# A Windows build's programs are linked statically: they import Windows' own DLLs only, none of
# MinGW's runtime (libstdc++, libgcc, winpthread) and no Qt, so each runs from its folder alone.
# Usage: system_dlls_test.sh OBJDUMP PROGRAM...
set -uo pipefail
objdump=$1
shift
# The system's own: the kernel, the C runtime, the registry's and the command line's.
system='^(KERNEL32|msvcrt|ADVAPI32|SHELL32|USER32)\.dll$'
status=0
for program in "$@"; do
  if ! dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p') || [[ -z $dlls ]]; then
    echo "FAIL: cannot list the DLLs $(basename "$program") imports"
    status=1
  elif others=$(grep -Eiv "$system" <<< "$dlls"); then
    echo "FAIL: $(basename "$program") imports DLLs that are not Windows' own:"
    mapfile -t others <<< "$others"
    printf '  %s\n' "${others[@]}"
    status=1
  else
    echo "ok: $(basename "$program") imports only $(tr '\n' ' ' <<< "$dlls")"
  fi
done
exit $status
