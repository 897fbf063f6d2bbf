#!/usr/bin/env bash
# Packs the Windows build of orvanta-convert as orvanta-convert-<version>-windows-x86_64.zip:
# the program (statically linked, so it needs no other file), its manual page as plain text and
# the licence, both with Windows line ends, in one folder of the archive's name. Every member
# has the date of the latest entry of the Debian changelog, as the Debian package's files do
# (packaging/source-date-epoch.sh; SOURCE_DATE_EPOCH when it is set), so the same sources give
# the same zip.
# Usage: packaging/windows-zip.sh [BUILD_DIR] [OUT_DIR]   (defaults: build/mingw64, BUILD_DIR)
# Needs zip, man (man-db) and dpkg-parsechangelog (dpkg-dev).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/mingw64}" && pwd)
out=${2:-$build}
program=$build/tools/orvanta-convert.exe
[[ -f $program ]] || { echo "windows-zip: no $program; build the mingw64 preset first" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "windows-zip: no project version in $build/CMakeCache.txt" >&2; exit 1; }
epoch=${SOURCE_DATE_EPOCH:-$("$root/packaging/source-date-epoch.sh")}

name=orvanta-convert-$version-windows-x86_64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/$name"
cp "$program" "$work/$name/orvanta-convert.exe"
crlf() { sed 's/$/\r/'; }
# The manual page as a terminal shows it, without the overstrikes of bold and underline.
MANWIDTH=80 MAN_KEEP_FORMATTING= man --no-hyphenation --no-justification -l \
  "$root/packaging/man/orvanta-convert.1" 2>/dev/null | col -bx | crlf \
  > "$work/$name/orvanta-convert.txt"
[[ -s $work/$name/orvanta-convert.txt ]] || { echo "windows-zip: the manual page gave no text" >&2; exit 1; }
crlf < "$root/LICENSE" > "$work/$name/LICENSE.txt"

mkdir -p "$out"
zip=$(cd "$out" && pwd)/$name.zip
rm -f "$zip.part"
# zip -X leaves out the extra fields with the files' owners and access and change times; the
# times it keeps are the members' modification times, all set to the one time, in UTC. The modes
# it keeps are set here too, so the caller's umask does not reach the archive.
chmod 644 "$work/$name"/*
chmod 755 "$work/$name/orvanta-convert.exe"
touch -d "@$epoch" "$work/$name" "$work/$name"/*
(cd "$work" && TZ=UTC zip -X -q "$zip.part" "$name/orvanta-convert.exe" \
  "$name/orvanta-convert.txt" "$name/LICENSE.txt")
mv "$zip.part" "$zip"
echo "windows-zip: $zip ($(stat -c %s "$zip") bytes)"
