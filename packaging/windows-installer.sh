#!/usr/bin/env bash
# Makes the Windows installer orvanta-<version>-windows-x86_64-setup.exe from a mingw64-gui
# build: the files of the window program's zip (windows-zip.sh --window), installed for the user
# alone as packaging/windows/orvanta.nsi says. The files have the zip's date and modes, so the
# same sources give the same installer.
# Usage: packaging/windows-installer.sh [BUILD_DIR] [OUT_DIR]
#   (defaults: build/mingw64-gui, BUILD_DIR). Needs makensis (nsis) and what windows-zip.sh needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() { echo "windows-installer: $*" >&2; exit 1; }
[[ ${1:-} != -* ]] || { echo "usage: $0 [BUILD_DIR] [OUT_DIR]" >&2; exit 2; }
command -v makensis >/dev/null || fail "no makensis (Debian package nsis)"
build=${1:-$root/build/mingw64-gui}
[[ -d $build ]] || fail "no build folder $build"
build=$(cd "$build" && pwd)
out=${2:-$build}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/packaging/windows-zip.sh" --window --files "$work/files" "$build" >/dev/null
files=$(find "$work/files" -mindepth 1 -maxdepth 1 -type d)
name=${files##*/}
version=${name#orvanta-}
version=${version%%-*}
copyright=$(sed -n 's/^ORVANTA_ABOUT_COPYRIGHT:STRING=//p' "$build/CMakeCache.txt")
publisher=$(sed -E 's/^Copyright (©|\(C\)) [0-9, -]+ //' <<<"$copyright")
[[ -n $copyright && $publisher != "$copyright" ]] ||
  fail "no copyright line in $build/CMakeCache.txt (ORVANTA_ABOUT_COPYRIGHT)"

# The commands that install each file, folder by folder, and those that remove them: the files,
# then the folders, the deepest first. The names are makensis's to read as they stand.
if find "$files" | grep -q '[$"`]'; then fail "a file name makensis would read otherwise"; fi
# shellcheck disable=SC2016  # $INSTDIR is makensis's
{
  (cd "$files" && find . -type f -printf '%h\n' | LC_ALL=C sort -u) | while read -r dir; do
    dir=${dir#.}
    printf 'SetOutPath "$INSTDIR%s"\n' "${dir//\//\\}"
    (cd "$files" && find ".$dir" -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
      printf 'File "%s"\n' "$files/${file#./}"
    done
  done
} >"$work/install.nsh"
# shellcheck disable=SC2016
{
  (cd "$files" && find . -type f | LC_ALL=C sort) | while read -r file; do
    file=${file#.}
    printf 'Delete "$INSTDIR%s"\n' "${file//\//\\}"
  done
  (cd "$files" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    dir=${dir#.}
    printf 'RMDir "$INSTDIR%s"\n' "${dir//\//\\}"
  done
} >"$work/uninstall.nsh"
size=$(find "$files" -type f -printf '%s\n' | awk '{ sum += $1 } END { printf "%d", (sum + 1023) / 1024 }')

mkdir -p "$out"
setup=$(cd "$out" && pwd)/$name-setup.exe
rm -f "$setup.part"
if ! makensis -V2 -WX -NOCD -INPUTCHARSET UTF8 -DVERSION="$version" -DPUBLISHER="$publisher" \
     -DCOPYRIGHT="$copyright" -DICON="$build/app/orvanta.ico" -DINSTALL="$work/install.nsh" \
     -DUNINSTALL="$work/uninstall.nsh" -DSIZE="$size" -DOUTFILE="$setup.part" \
     "$root/packaging/windows/orvanta.nsi" >"$work/makensis.log" 2>&1; then
  cat "$work/makensis.log" >&2
  fail "makensis failed"
fi
mv "$setup.part" "$setup"
echo "windows-installer: $setup ($(stat -c %s "$setup") bytes)"
