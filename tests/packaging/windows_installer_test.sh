#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of the test's own, as a user without
# administrator's rights runs it: made from the build by windows-installer.sh, installed silently
# (/S), it puts the zip's files, and the uninstaller, in %LOCALAPPDATA%\Programs\Orvanta, a link
# in the user's Start menu and the uninstall key in HKEY_CURRENT_USER. The installed orvanta.exe
# shows its window on Xvfb through the windows plug-in and loads each DLL installed and none from
# elsewhere but Windows' own; the installed orvanta-convert.exe answers. The key's quiet
# uninstall command then leaves no file, folder, link or key of the install, and the user's
# selections (HKEY_CURRENT_USER\Orvanta.ini) as they were.
# Usage: windows_installer_test.sh SOURCE_DIR BUILD_DIR WINE_RUN
#   SOURCE_DIR the checkout (packaging/), BUILD_DIR a mingw64-gui build, WINE_RUN wine-run.sh.
# Skipped (77) without makensis, Xvfb or xdotool (packages nsis, xvfb, xdotool).
set -uo pipefail
source_dir=$1 build=$2 wine_run=$3
for tool in makensis Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
prefix=$work/prefix
started=()
# shellcheck disable=SC2317  # run by the trap
finish() {
  # The prefix's Wine server, and the programs it runs, before their X server.
  WINEPREFIX=$prefix "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null
  ((${#started[@]})) && kill "${started[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
failures=0 passes=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }
check() {  # description, command...: passes when the command does
  local what=$1
  shift
  if "$@"; then passes=$((passes + 1)); else fail "$what"; fi
}
# Polls, up to 60 s, until the command succeeds.
within() { for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done; return 1; }

"$source_dir/packaging/windows-installer.sh" "$build" "$work" || { echo "FAIL: no installer"; exit 1; }
setup=("$work"/orvanta-*-windows-x86_64-setup.exe)
"$source_dir/packaging/windows-zip.sh" --window --files "$work/files" "$build" >/dev/null ||
  { echo "FAIL: no files of the zip"; exit 1; }
files=("$work"/files/orvanta-*)
version=${files[0]##*/orvanta-}
version=${version%%-*}

mkdir -p "$work/screen" && mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/ready" >/dev/null 2>&1 &
started+=($!)
read -r number <"$work/ready"
[[ -n $number ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$number
# Every program of the prefix on that display: its server's drivers take the first one's.
wine() { ORVANTA_WINE_DISPLAY="$DISPLAY" LANG=en_US.UTF-8 "$wine_run" "$prefix" "$@"; }
unix_path() { wine winepath -u "$1" | tr -d '\r'; }
folder_of() { wine cmd /c echo "%$1%" | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta'
selections='HKCU\Orvanta.ini\Last Used Source and Dest'
query() { wine reg query "$1" 2>/dev/null | tr -d '\r'; }
# Everything below drive_c, but the copy of itself that the uninstaller runs in the temporary
# folder (~nsuN.tmp\Un.exe): it asks Windows to remove it at the next start, which Windows does
# for administrators only.
tree() {
  (cd "$prefix/drive_c" && find . -path './users/*/Temp/~nsu*.tmp' -prune -o -print |
   LC_ALL=C sort)
}

# The prefix is set up before the first look, so that what the install adds is all that differs.
folder_of LOCALAPPDATA >/dev/null
local_app_data=$(folder_of LOCALAPPDATA)
programs=$(unix_path "$(folder_of APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
install_location="$local_app_data\\Programs\\Orvanta"
installed=$(unix_path "$install_location")
link=$programs/Orvanta.lnk
tree >"$work/tree-before"

# --- The install ---------------------------------------------------------------------------------
wine "${setup[0]}" /S
check "the installer exits with 0 (status $?)" test $? == 0
check "the installed files are the zip's, byte for byte, with the uninstaller" \
  diff -r --exclude=uninstall.exe "${files[0]}" "$installed"
check "no uninstall.exe in $installed" test -f "$installed/uninstall.exe"
check "no Start-menu link $link" test -f "$link"
check "the Start-menu link does not name orvanta.exe" \
  grep -aqF "$install_location\\orvanta.exe" "$link"

# The uninstall key's values, as reg query lists them.
size=$(find "${files[0]}" -type f -printf '%s\n' |
       awk '{ sum += $1 } END { printf "0x%x", (sum + 1023) / 1024 }')
publisher=$(sed -n 's/^Copyright (c) [0-9, -]* //p' "$source_dir/LICENSE")
values=$(query "$key")
while IFS='|' read -r name type data; do
  check "the uninstall key has no $name $type [$data]; it has:
$values" grep -qxF "    $name    $type    $data" <<<"$values"
done <<EOF
DisplayName|REG_SZ|Orvanta
DisplayVersion|REG_SZ|$version
Publisher|REG_SZ|$publisher
InstallLocation|REG_SZ|$install_location
DisplayIcon|REG_SZ|$install_location\\orvanta.exe,0
UninstallString|REG_SZ|"$install_location\\uninstall.exe"
QuietUninstallString|REG_SZ|"$install_location\\uninstall.exe" /S
NoModify|REG_DWORD|0x1
NoRepair|REG_DWORD|0x1
EstimatedSize|REG_DWORD|$size
EOF

# --- The installed programs ----------------------------------------------------------------------
answer=$(wine "$install_location\\orvanta-convert.exe" Weights 9 4 1 | tr -d '\r')
check "the installed orvanta-convert.exe answered [$answer]" \
  test "$answer" == "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms"

# The window, with Wine's line for each DLL it loads. Alt+C closes it, which saves the selections.
WINEDEBUG=+loaddll wine "$install_location\\orvanta.exe" >/dev/null 2>"$work/orvanta.log" &
pid=$!
started+=("$pid")
window=
shown() { window=$(xdotool search --onlyvisible --name '^Orvanta$' 2>/dev/null | head -n 1) &&
          [[ -n $window ]]; }
if within shown; then
  passes=$((passes + 1))
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
  xdotool key alt+c
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  check "the installed orvanta.exe is still running after Alt+C" test ! -e "/proc/$pid"
else
  fail "the installed orvanta.exe shows no window"
  grep -v ':trace:loaddll:' "$work/orvanta.log" | head -n 20
fi
wait "$pid" 2>/dev/null
# The DLLs Wine loaded as Windows programs' own (native; its builtin ones are Windows'), against
# those installed, by their Windows paths, in one case, as Windows matches them.
sed -n 's/.*:trace:loaddll:[a-z_]* Loaded L"\(.*\)" at [0-9A-F]*: native$/\1/p' \
    "$work/orvanta.log" | sed 's/\\\\/\\/g' | grep -iv '\.exe$' | tr '[:upper:]' '[:lower:]' |
  LC_ALL=C sort -u >"$work/loaded"
(cd "$installed" && find . -name '*.dll') | while read -r dll; do
  dll=${dll#./}
  printf '%s\n' "$install_location\\${dll//\//\\}"
done | tr '[:upper:]' '[:lower:]' | LC_ALL=C sort >"$work/shipped"
check "the DLLs orvanta.exe loaded (<) are not those installed (>):
$(diff "$work/loaded" "$work/shipped")" cmp -s "$work/loaded" "$work/shipped"
stored=$(query "$selections")
check "closing the window saved no selections" test -n "$stored"

# --- The uninstall -------------------------------------------------------------------------------
# The command of the key, which starts the uninstaller's copy in the temporary folder and returns;
# the copy removes the key last.
quiet=$(sed -n 's/^    QuietUninstallString    REG_SZ    //p' <<<"$values")
uninstaller=${quiet#\"}
uninstaller=${uninstaller%\" /S}
wine "$uninstaller" /S
gone() { ! query "$key" >/dev/null && [[ ! -e $installed ]]; }
check "the uninstall left the key or the folder after 60 s" within gone
check "the uninstall left the Start-menu link" test ! -e "$link"
tree >"$work/tree-after"
check "the uninstall left what the install added (>):
$(diff "$work/tree-before" "$work/tree-after")" cmp -s "$work/tree-before" "$work/tree-after"
check "the selections are no longer as the window saved them:
$(query "$selections")" test "$(query "$selections")" == "$stored"

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
