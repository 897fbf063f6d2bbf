#!/usr/bin/env bash
# Packs a Windows build for download, in one folder of the archive's name. Every member has the
# date of the latest entry of the Debian changelog, as the Debian package's files do
# (packaging/source-date-epoch.sh; SOURCE_DATE_EPOCH when it is set), and the programs and DLLs
# are stripped of their debug information with that date in their headers, so the same sources
# give the same zip.
# Usage: packaging/windows-zip.sh [BUILD_DIR] [OUT_DIR]
#          orvanta-convert-<version>-windows-x86_64.zip from a mingw64 build (default
#          build/mingw64): the program (statically linked, so it needs no other file), its
#          manual page as plain text and the licence, both with Windows line ends.
#        packaging/windows-zip.sh --window [BUILD_DIR] [OUT_DIR]
#          orvanta-<version>-windows-x86_64.zip from a mingw64-gui build (default
#          build/mingw64-gui): orvanta.exe and orvanta-convert.exe, the DLLs of Qt and of MinGW's
#          C++ runtime that orvanta.exe loads and the windows platform plug-in, no more; the
#          manual page and the licence; NOTICE.txt, which names those libraries, their Debian
#          sources and licences, and the licence texts (licences\).
#        packaging/windows-zip.sh --window --files DIR [BUILD_DIR]
#          the same files in DIR/orvanta-<version>-windows-x86_64, with no zip
#          (packaging/windows-installer.sh installs them).
#   OUT_DIR defaults to BUILD_DIR. Needs zip, man (man-db), dpkg-parsechangelog (dpkg-dev) and
#   the MinGW-w64 binutils (strip, objdump).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() {
  echo "usage: $0 [BUILD_DIR] [OUT_DIR] | --window [BUILD_DIR] [OUT_DIR] |" \
    "--window --files DIR [BUILD_DIR]" >&2
  exit 2
}
fail() { echo "windows-zip: $*" >&2; exit 1; }
window=0 files=
if [[ ${1:-} == --window ]]; then
  window=1
  shift
  if [[ ${1:-} == --files ]]; then
    (($# >= 2)) || usage
    files=$2
    shift 2
  fi
fi
[[ ${1:-} != -* ]] || usage
if ((window)); then
  build=${1:-$root/build/mingw64-gui}
else
  build=${1:-$root/build/mingw64}
fi
[[ -d $build ]] || fail "no build folder $build"
build=$(cd "$build" && pwd)
out=${2:-$build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[[ -n $version ]] || fail "no project version in $build/CMakeCache.txt"
epoch=${SOURCE_DATE_EPOCH:-$("$root/packaging/source-date-epoch.sh")}
# The date strip writes into the programs' and DLLs' headers.
export SOURCE_DATE_EPOCH=$epoch
crlf() { sed 's/$/\r/'; }

if ((window)); then
  name=orvanta-$version-windows-x86_64
  programs=(app/orvanta.exe tools/orvanta-convert.exe)
  # What orvanta.exe loads: the DLLs it and Qt's import, and the platform plug-in Qt looks for in
  # platforms\ beside the program. Qt draws in the Fusion style, which QtWidgets holds, so no
  # style plug-in; the icon is PNG, which QtGui reads itself, so no image-format plug-in.
  dlls=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll
        libwinpthread-1.dll platforms/qwindows.dll)
else
  name=orvanta-convert-$version-windows-x86_64
  programs=(tools/orvanta-convert.exe)
  dlls=()
fi
for program in "${programs[@]}"; do
  [[ -f $build/$program ]] ||
    fail "no $build/$program; build the $( ((window)) && echo mingw64-gui || echo mingw64) preset first"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/$name
mkdir "$folder"
# The programs and DLLs, stripped; the DLLs are the build's copies beside orvanta.exe.
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$folder/${program##*/}" "$build/$program"
done
for dll in "${dlls[@]}"; do
  [[ -f $build/app/$dll ]] || fail "no $build/app/$dll beside orvanta.exe"
  mkdir -p "$folder/$(dirname "$dll")"
  x86_64-w64-mingw32-strip -o "$folder/$dll" "$build/app/$dll"
done

if ((window)); then
  qt=$(sed -n 's/^ORVANTA_QT_MINGW:PATH=//p' "$build/CMakeCache.txt")
  [[ -d $qt/bin ]] || fail "no Qt for MinGW in '$qt' (ORVANTA_QT_MINGW of $build/CMakeCache.txt)"
  # No more and no less than the programs load: every DLL shipped is imported by one of them or
  # is the plug-in, and every DLL they import that the build has beside orvanta.exe or Qt has
  # among its own is shipped (the others are Windows' own).
  imports=$(for binary in "$folder"/*.exe "$folder"/*.dll "$folder"/platforms/*.dll; do
              x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'
            done | sort -fu)
  for dll in "${dlls[@]}"; do
    [[ $dll == platforms/* ]] || grep -qixF "$dll" <<<"$imports" ||
      fail "$dll is shipped, but nothing imports it"
  done
  while read -r imported; do
    if [[ -n $(find "$build/app" "$qt/bin" -maxdepth 1 -iname "$imported") ]] &&
       ! printf '%s\n' "${dlls[@]}" | grep -qixF "$imported"; then
      fail "orvanta.exe needs $imported, which is not shipped"
    fi
  done <<<"$imports"

  # The libraries' Debian sources: Qt's of its folder's stamp (build-qt-mingw.sh), the runtime
  # DLLs' of the packages that installed them. The licence files are those packages' copyright
  # files, which the source of the same version gives.
  read -r qt_source qt_source_version < "$qt/orvanta-qt-complete.txt" ||
    fail "no Qt for MinGW in '$qt' (ORVANTA_QT_MINGW of $build/CMakeCache.txt)"
  installed=$(dpkg-query -W -f='${source:Package} ${source:Version}' libqt6core6)
  [[ $installed == "$qt_source $qt_source_version" ]] ||
    fail "Qt for MinGW is built from $qt_source $qt_source_version, the machine's libqt6core6" \
      "(whose copyright file is Qt's licence notice) from $installed"
  # package_of DLL: the Debian package that installed the runtime DLL the compiler links.
  package_of() {
    local path
    path=$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")")
    dpkg-query -S "$path" | sed -n '1s/: .*//p'
  }
  gcc_package=$(package_of libstdc++-6.dll)
  mingw_package=$(package_of libwinpthread-1.dll)
  read -r gcc_source gcc_source_version < <(dpkg-query -W \
    -f='${source:Package} ${source:Version}\n' "$gcc_package")
  # gcc-mingw-w64 builds from the source of Debian's GCC package that it names: "gcc-12 (= V)".
  built_using=$(dpkg-query -W -f='${Built-Using}' "$gcc_package")
  [[ $built_using =~ ^([a-z0-9.+-]+)\ \(=\ ([^\)]+)\)$ ]] ||
    fail "$gcc_package names no GCC source it was built from (Built-Using: '$built_using')"
  gcc_core_source=${BASH_REMATCH[1]} gcc_core_source_version=${BASH_REMATCH[2]}
  read -r mingw_source mingw_source_version < <(dpkg-query -W \
    -f='${source:Package} ${source:Version}\n' "$mingw_package")
  url() { local v=${1//+/%2B}; echo "${v//\~/%7E}"; }
  sed -e "s|@VERSION@|$version|g" -e "s|@QT_VERSION@|${qt_source_version%%[+-]*}|g" \
      -e "s|@QT_SOURCE@|$qt_source|g" -e "s|@QT_SOURCE_VERSION@|$qt_source_version|g" \
      -e "s|@QT_SOURCE_URL_VERSION@|$(url "$qt_source_version")|g" \
      -e "s|@GCC_SOURCE@|$gcc_source|g" -e "s|@GCC_SOURCE_VERSION@|$gcc_source_version|g" \
      -e "s|@GCC_SOURCE_URL_VERSION@|$(url "$gcc_source_version")|g" \
      -e "s|@GCC_CORE_SOURCE@|$gcc_core_source|g" \
      -e "s|@GCC_CORE_SOURCE_VERSION@|$gcc_core_source_version|g" \
      -e "s|@GCC_CORE_SOURCE_URL_VERSION@|$(url "$gcc_core_source_version")|g" \
      -e "s|@MINGW_SOURCE@|$mingw_source|g" -e "s|@MINGW_SOURCE_VERSION@|$mingw_source_version|g" \
      -e "s|@MINGW_SOURCE_URL_VERSION@|$(url "$mingw_source_version")|g" \
      "$root/packaging/windows/NOTICE.txt.in" | crlf > "$folder/NOTICE.txt"
  ! grep -q '@[A-Z_]*@' "$folder/NOTICE.txt" || fail "NOTICE.txt.in has a name left unfilled"
  mkdir "$folder/licences"
  for text in LGPL-3 GPL-3; do
    crlf < "/usr/share/common-licenses/$text" > "$folder/licences/$text.txt"
  done
  crlf < /usr/share/doc/libqt6core6/copyright > "$folder/licences/$qt_source-copyright.txt"
  crlf < "/usr/share/doc/$gcc_package/copyright" > "$folder/licences/$gcc_source-copyright.txt"
  crlf < "/usr/share/doc/$mingw_package/copyright" \
    > "$folder/licences/$mingw_source-copyright.txt"
fi

# The manual page as a terminal shows it, without the overstrikes of bold and underline.
MANWIDTH=80 MAN_KEEP_FORMATTING= man --no-hyphenation --no-justification -l \
  "$root/packaging/man/orvanta-convert.1" 2>/dev/null | col -bx | crlf \
  > "$folder/orvanta-convert.txt"
[[ -s $folder/orvanta-convert.txt ]] || fail "the manual page gave no text"
crlf < "$root/LICENSE" > "$folder/LICENSE.txt"

# The modes are set here, so the caller's umask does not reach the archive or the installer.
find "$folder" -type d -exec chmod 755 {} +
find "$folder" -type f -exec chmod 644 {} +
chmod 755 "$folder"/*.exe
find "$folder" -exec touch -h -d "@$epoch" {} +
if [[ -n $files ]]; then
  mkdir -p "$files"
  rm -rf "${files:?}/$name"
  cp -a "$folder" "$files/"
  echo "windows-zip: $(cd "$files" && pwd)/$name ($(find "$folder" -type f | wc -l) files)"
  exit 0
fi

mkdir -p "$out"
zip=$(cd "$out" && pwd)/$name.zip
rm -f "$zip.part"
# zip -X leaves out the extra fields with the files' owners and access and change times; the
# times it keeps are the members' modification times, all the one time, in UTC. The members are
# in the order of their names, whatever the order the file system lists them in.
(cd "$work" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -q -D "$zip.part" -@)
mv "$zip.part" "$zip"
echo "windows-zip: $zip ($(stat -c %s "$zip") bytes)"
