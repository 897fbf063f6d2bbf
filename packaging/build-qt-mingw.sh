#!/usr/bin/env bash
# Builds Qt's Core, Gui, Widgets and Test for 64-bit Windows (x86_64-w64-mingw32) from Debian's
# own qt6-base source, of the same version as the machine's Qt tools, as DLLs with the windows and
# offscreen platform plug-ins, and installs it into a folder of its own outside the checkout. The
# folder is kept: a later run finds it complete and does nothing. The mingw64-gui preset builds
# the window program against it (cmake/toolchains/x86_64-w64-mingw32-qt.cmake).
# Usage: packaging/build-qt-mingw.sh
#   Prints the folder on its last line: "build-qt-mingw: FOLDER (...)".
#   ORVANTA_QT_MINGW       the folder (default /var/tmp/orvanta-qt-mingw-<Qt version>)
#   ORVANTA_JOBS           build jobs (default: the processors it may run on, nproc)
#   ORVANTA_KEEP_QT_BUILD  1 keeps the source and build folders (in /var/tmp) for a look
#   Installs its packages (scripts/packages-qt-mingw.txt) first, as root or through sudo. The
#   source comes through apt with a deb-src list of its own, made from the machine's Debian
#   sources; the machine's apt sources and lists stay as they are.
#   The build is about 4,200 s of compile and link steps added up: some 35 minutes on 2 cores,
#   12 on 6 (docs/windows.md). Not part of CI.
set -euo pipefail

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
(($# == 0)) || { echo "usage: $0   (no arguments; see the script's head)" >&2; exit 2; }
say() { echo "build-qt-mingw: $*"; }
fail() { echo "build-qt-mingw: $*" >&2; exit 1; }

"$project/scripts/install-packages" "$project/scripts/packages-qt-mingw.txt"

# The Qt to build is the one of the machine's tools: moc, rcc and uic of another version would
# write code that this Qt's headers do not take.
tools_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-base-dev-tools)
dev_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-base-dev)
[[ $tools_source == "$dev_source" ]] ||
  fail "qt6-base-dev-tools ($tools_source) and qt6-base-dev ($dev_source) come from" \
    "different qt6-base sources; install one version of both"
source_package=${tools_source% *}
source_version=${tools_source#* }
qt_version=${source_version#*:}
qt_version=${qt_version%%[-+~]*}
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
host_qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$host_cmake/Qt6/Qt6ConfigVersionImpl.cmake" 2>/dev/null || true)
[[ $host_qt_version == "$qt_version" ]] ||
  fail "the host Qt's CMake files say Qt '$host_qt_version', its package $qt_version"

prefix=${ORVANTA_QT_MINGW:-/var/tmp/orvanta-qt-mingw-$qt_version}
[[ $prefix == /* ]] || fail "ORVANTA_QT_MINGW must be an absolute path, not '$prefix'"
stamp=$prefix/orvanta-qt-complete.txt
jobs=${ORVANTA_JOBS:-$(nproc)}

# What is built, and from what: the stamp holds it, and a folder whose stamp says otherwise is
# built again. Only the modules and plug-ins that the window program and its tests load; the
# bundled libraries (zlib, libpng, FreeType, HarfBuzz, PCRE2 ...) inside Qt's DLLs, since Debian
# has none of them for MinGW. tabletevent is off because Debian's source leaves out the tablet
# header (wintab); OpenGL stays on, as the windows plug-in of Qt 6.4 does not compile without it,
# and so does Direct2D, without which QtGui leaves out the DirectWrite font database that the
# windows plug-in links.
features=(
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_androiddeployqt=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_textmarkdownreader=OFF
)
stamp_text="$source_package $source_version
cross compiler: $(x86_64-w64-mingw32-g++-posix -dumpfullversion) (x86_64-w64-mingw32-g++-posix)
shared, Release, host tools of /usr
${features[*]}"

mkdir -p "$(dirname "$prefix")"
exec 8>"$prefix.lock"
if ! flock -n 8; then
  say "another run is building $prefix; waiting for it"
  flock 8
fi
if [[ -f $stamp && $(cat "$stamp") == "$stamp_text" ]]; then
  say "$prefix (complete already: $source_package $source_version)"
  exit 0
fi

say "building Qt $qt_version for x86_64-w64-mingw32 from Debian's $source_package" \
  "$source_version into $prefix, $jobs jobs"
work=$(mktemp -d /var/tmp/orvanta-qt-mingw-build.XXXXXX)
# shellcheck disable=SC2317  # run by the trap
cleanup() {
  if [[ ${ORVANTA_KEEP_QT_BUILD:-0} == 1 ]]; then
    say "the source and build folders are kept in $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
start=$SECONDS

# --- The source, through apt with lists of its own ----------------------------------------------
# A deb-src list for the machine's Debian archive (its deb822 sources when it has them, else its
# one-line Debian entries, else deb.debian.org), in a private apt set-up: its own source list,
# index lists and cache, so the machine's apt state is neither read for sources nor changed.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$work/source"
: >"$apt_dir/sources.list"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$apt_dir/sources.list.d/debian-src.sources"
elif grep -Eq '^deb\s.*debian' /etc/apt/sources.list 2>/dev/null; then
  grep -E '^deb\s.*debian' /etc/apt/sources.list | sed 's/^deb\s/deb-src /' \
    >"$apt_dir/sources.list.d/debian-src.list"
else
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'deb-src http://deb.debian.org/debian %s main\n' "$codename" "$codename-updates" \
    >"$apt_dir/sources.list.d/debian-src.list"
  printf 'deb-src http://deb.debian.org/debian-security %s-security main\n' "$codename" \
    >>"$apt_dir/sources.list.d/debian-src.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root, apt downloads as its _apt user, which must be able to write where it downloads to.
if [[ $(id -u) == 0 ]] && id _apt >/dev/null 2>&1; then
  chmod 755 "$work"
  chown _apt "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/source"
fi
say "fetching the index of Debian's sources"
apt-get "${apt_options[@]}" -q update >"$work/apt-update.log" 2>&1 ||
  { cat "$work/apt-update.log" >&2; fail "apt-get update of the source lists failed"; }
offered=$(apt-cache "${apt_options[@]}" showsrc "$source_package" 2>/dev/null |
  sed -n 's/^Version: //p' | sort -u | paste -sd ' ')
if [[ " $offered " != *" $source_version "* ]]; then
  fail "the machine's Qt tools are $source_package $source_version, but the Debian archive" \
    "offers the source of ${offered:-no version of it}. A Qt built from another version would" \
    "not match the tools (moc, rcc, uic) that build the program; bring qt6-base-dev and" \
    "qt6-base-dev-tools to a version the archive has the source of (apt-get install" \
    "qt6-base-dev qt6-base-dev-tools), then run this again."
fi
say "fetching and unpacking $source_package $source_version"
(cd "$work/source" &&
  apt-get "${apt_options[@]}" -q source "$source_package=$source_version" \
    >"$work/apt-source.log" 2>&1) ||
  { cat "$work/apt-source.log" >&2; fail "apt-get source $source_package=$source_version failed"; }
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "$source_package-*" | head -n 1)
[[ -n $src && -f $src/CMakeLists.txt ]] || fail "apt-get source left no source folder"
unpacked=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
[[ $unpacked == "$source_version" ]] ||
  fail "the unpacked source is $unpacked, not $source_version"

# --- Configure, build, install -------------------------------------------------------------------
rm -rf "$prefix"
mkdir -p "$prefix"
# The compilers, in the prefix itself: Qt's own qt.toolchain.cmake names this file.
toolchain=$prefix/x86_64-w64-mingw32-toolchain.cmake
cp "$project/cmake/toolchains/x86_64-w64-mingw32-compilers.cmake" "$toolchain"
build=$work/build
say "configuring"
configure_start=$SECONDS
if ! cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
     -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DBUILD_SHARED_LIBS=ON \
     -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
     "${features[@]}" >"$work/configure.log" 2>&1; then
  tail -n 60 "$work/configure.log" >&2
  ORVANTA_KEEP_QT_BUILD=1
  fail "Qt's configuration failed (the whole log: $work/configure.log, kept)"
fi
configure_seconds=$((SECONDS - configure_start))
# The modules and plug-ins the configuration gives, from its summary.
grep -E '^(  )?(Qt (Core|Gui|Widgets|Test|Network|Sql|DBus|PrintSupport)|Windows|Offscreen)' \
  "$work/configure.log" || true

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
say "building with $jobs jobs"
build_start=$SECONDS
if ! cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1; then
  grep -E -B2 -A12 'FAILED:|error:' "$work/build.log" | head -n 80 >&2
  ORVANTA_KEEP_QT_BUILD=1
  fail "Qt's build failed (the whole log: $work/build.log, kept)"
fi
build_seconds=$((SECONDS - build_start))
# Ninja's log gives each step's start and end in milliseconds; a step with several outputs has
# one line for each, with the same times and command hash.
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
step_seconds=$(awk -F'\t' '!/^#/ && !seen[$1 FS $2 FS $5]++ { sum += $2 - $1 }
                           END { printf "%d", sum / 1000 }' "$build/.ninja_log")

cmake --install "$build" >"$work/install.log" 2>&1 ||
  { tail -n 30 "$work/install.log" >&2; fail "Qt's install failed"; }
for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
            plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
            lib/cmake/Qt6/Qt6Config.cmake; do
  [[ -f $prefix/$file ]] || fail "the install has no $file"
done
# Written last: a folder with it is complete.
printf '%s\n' "$stamp_text" >"$stamp.part"
mv "$stamp.part" "$stamp"

say "configured in $configure_seconds s, built in $build_seconds s with $jobs jobs (load" \
  "average before $load_before, after $load_after); $step_seconds s of build steps added up," \
  "about $((step_seconds / 2 / 60)) minutes on 2 cores"
say "$prefix (built in $((SECONDS - start)) s)"
