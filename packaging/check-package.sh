#!/usr/bin/env bash
# Builds the Debian package in a build directory, checks it with lintian, unpacks it into a
# throwaway root and runs what it installed. Prints PASS or FAIL; the exit status says the same.
# Usage: packaging/check-package.sh [--no-checks] BUILD_DIR [CMAKE_OPTION...]
#   A BUILD_DIR that is not configured yet is configured with the ci preset, without tests and
#   benchmarks, and with the CMAKE_OPTIONs given (for instance -DORVANTA_BUILD_GUI=OFF). In any
#   case the build type and compiler flags are set to those of the package: RelWithDebInfo with
#   Debian's flags for hardening=+all and build paths mapped away.
#   --no-checks stops once the package is made (check-reproducible.sh builds with it).
#   A cross-compiled build (a CMAKE_TOOLCHAIN_FILE option) gives a package of the target's
#   architecture; the checks run its programs under the CMAKE_CROSSCOMPILING_EMULATOR that the
#   toolchain keeps in the cache (cmake/toolchains/aarch64-linux-gnu-multiarch.cmake, as
#   packaging/build-arm64.sh uses it).
# The Debian packages that the build and the checks need are installed first when missing
# (scripts/packages-program.txt, unless the build is cross-compiled, whose caller installs the
# target's, and scripts/packages-package.txt).
# The package's times, and those of the resources compiled into the program, are the date of the
# latest entry of packaging/debian/changelog.in (packaging/source-date-epoch.sh), in a git
# checkout or not, unless SOURCE_DATE_EPOCH is set: the same sources give the same package in
# any build folder.
set -uo pipefail

checks=1
if [[ ${1:-} == --no-checks ]]; then
  checks=0
  shift
fi
if (($# < 1)); then
  echo "usage: $0 [--no-checks] BUILD_DIR [CMAKE_OPTION...]" >&2
  exit 2
fi
# Physical paths: dpkg-buildflags maps the physical working directory away.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=$1
shift
mkdir -p "$build" || { echo "check-package: FAIL: cannot make $build"; exit 1; }
build=$(cd "$build" && pwd -P)

failures=()
fail() { failures+=("$1"); echo "FAIL: $1" >&2; }
step() { echo "== $1"; }

finish() {
  if ((${#failures[@]})); then
    echo "check-package: FAIL (${#failures[@]}): ${failures[*]}"
    exit 1
  fi
  echo "check-package: PASS ($deb, ${SECONDS} s)"
  exit 0
}

# A cross build's compiler and libraries are its target's, which its caller installs
# (packaging/build-arm64.sh); a native build's are scripts/packages-program.txt, as for
# scripts/setup.
lists=("$root/scripts/packages-package.txt")
cross=0
for option in "$@"; do
  [[ $option == -DCMAKE_TOOLCHAIN_FILE[:=]* || $option == --toolchain* ]] && cross=1
done
grep -q '^CMAKE_TOOLCHAIN_FILE:' "$build/CMakeCache.txt" 2>/dev/null && cross=1
((cross)) || lists=("$root/scripts/packages-program.txt" "${lists[@]}")
"$root/scripts/install-packages" "${lists[@]}" \
  || { echo "check-package: FAIL: could not install the packages of ${lists[*]##*/}"; exit 1; }

# The time given to every file of the package, and to the resources compiled into the program:
# as dpkg-buildpackage does, SOURCE_DATE_EPOCH when the caller sets it, otherwise the date of
# the changelog's latest entry, so that neither a commit's time nor the build's makes another
# package of the same sources.
changelog_epoch=$("$root/packaging/source-date-epoch.sh") \
  || { echo "check-package: FAIL: no date in packaging/debian/changelog.in"; exit 1; }
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  epoch_from="the environment"
else
  SOURCE_DATE_EPOCH=$changelog_epoch
  epoch_from="the changelog"
fi
export SOURCE_DATE_EPOCH
# The members of the .deb take their modes from the umask; dpkg-buildpackage builds under 022 too.
umask 022
echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T'), from $epoch_from)"

# Debian's compiler and linker flags: -O2 -g, fortified functions, stack protector, relro and
# bind-now (PIE is the compiler's default); -ffile-prefix-map maps the source tree to ".".
buildflag() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
cxxflags="$(buildflag CPPFLAGS) $(buildflag CXXFLAGS)"
ldflags=$(buildflag LDFLAGS)
# The build folder, in the tree or out of it, is mapped to "build": the compiler's working
# directory and the generated files' paths in the debug information, from which the linker
# computes the build ID, are then the same in every build folder. Of two maps that match, the
# compiler takes the later one, so this one wins over the tree's for a build folder inside it.
cxxflags+=" -ffile-prefix-map=$build=build"
# The answers depend on exact extended-precision arithmetic: no flag may loosen it.
for flag in $cxxflags $ldflags; do
  case $flag in
    -Ofast | -ffast-math | -funsafe-math-optimizations | -ffinite-math-only | -fassociative-math | \
    -freciprocal-math | -fno-signed-zeros | -fno-trapping-math | -ffp-contract=fast | \
    -fcx-limited-range | -fexcess-precision=* | -ffloat-store | -mfpmath=* | -mpc32 | -mpc64 | \
    -mpc80 | -mno-80387 | -m128bit-long-double | -mlong-double-*)
      echo "check-package: FAIL: the build flags hold $flag, which changes floating-point results"
      exit 1 ;;
  esac
done
echo "CXXFLAGS: $cxxflags"
echo "LDFLAGS: $ldflags"

package_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$cxxflags"
               "-DCMAKE_EXE_LINKER_FLAGS=$ldflags")
if [[ ! -f $build/CMakeCache.txt ]]; then
  step "configuring $build"
  cmake --preset ci -S "$root" -B "$build" -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF "$@" \
        "${package_flags[@]}" >/dev/null \
    || { echo "check-package: FAIL: configure"; exit 1; }
else
  step "setting the package's flags in $build"
  cmake -S "$root" -B "$build" "$@" "${package_flags[@]}" >/dev/null \
    || { echo "check-package: FAIL: configure"; exit 1; }
fi

step "building"
cmake --build "$build" || { echo "check-package: FAIL: build"; exit 1; }

step "cpack -G DEB"
rm -f "$build"/orvanta_*.deb
(cd "$build" && cpack -G DEB) || { echo "check-package: FAIL: cpack"; exit 1; }
debs=("$build"/orvanta_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "check-package: FAIL: no orvanta_*.deb in $build"; exit 1; }
dpkg-deb --field "$deb" Package Version Depends
((checks)) || finish

step "lintian"
# Errors, warnings and information tags are shown; errors and warnings fail the check, and so
# do the information tags of a binary built without Debian's hardening flags.
lintian_output=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) \
  || fail "lintian reports errors or warnings"
grep -v '^running with root privileges' <<<"$lintian_output"
unhardened=$(grep -oE '^[EWIP]: [^ ]+ hardening-[a-z-]+' <<<"$lintian_output" | sed 's/.* //' | sort -u)
[[ -z $unhardened ]] || fail "lintian: ${unhardened//$'\n'/ }"

staging=$(mktemp -d)
runners=$(mktemp -d)
trap 'rm -rf "$staging" "$runners"' EXIT
dpkg -x "$deb" "$staging" || { fail "dpkg -x"; finish; }
usr=$staging/usr
# The installed commands as the checks start them: from the package, or, for a cross-compiled
# build, through scripts of the same names that start them under the build's emulator.
bin=$usr/bin
emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ -n $emulator ]]; then
  IFS=';' read -r -a emulator <<<"$emulator"
  echo "running the installed programs under: ${emulator[*]}"
  bin=$runners
  for program in "$usr"/bin/*; do
    printf '#!/bin/sh\nexec %s %q "$@"\n' "$(printf '%q ' "${emulator[@]}")" "$program" \
      >"$bin/${program##*/}"
    chmod 755 "$bin/${program##*/}"
  done
fi

step "licence"
# The Expat text of the copyright file is the text of LICENSE, under the same notice.
notice=$(sed -n 's/^Copyright: /Copyright (c) /p' "$usr/share/doc/orvanta/copyright")
licence_text=$(awk 'previous == "" && $0 == "License: Expat" { text = 1; previous = $0; next }
                    text && /^ / { line = substr($0, 2); print (line == "." ? "" : line); next }
                    { text = 0; previous = $0 }' "$usr/share/doc/orvanta/copyright")
[[ $(sed -n 3p "$root/LICENSE") == "$notice" ]] \
  || fail "LICENSE does not give the notice of the copyright file ($notice)"
[[ $(tail -n +5 "$root/LICENSE") == "$licence_text" ]] \
  || fail "the copyright file's Expat text is not the text of LICENSE"

step "version"
# The release has one version: the package's upstream version is the one that the changelog's
# latest entry releases, the AppStream data's latest release, the manual pages' headers and
# orvanta-convert --version give. The changelog and the AppStream release have the same date,
# which is not in the future.
version=$(dpkg-deb --field "$deb" Version)
upstream=${version%-*}
echo "package $version, release $upstream"
changelog=$(zcat "$usr/share/doc/orvanta/changelog.Debian.gz")
[[ $(dpkg-parsechangelog -l - -SVersion <<<"$changelog") == "$version" ]] \
  || fail "the changelog's latest entry is not for $version"
grep -qE "^  \* Release ${upstream//./\\.}([: ]|$)" <(dpkg-parsechangelog -l - -SChanges <<<"$changelog") \
  || fail "the changelog's latest entry does not say 'Release $upstream'"
((changelog_epoch <= $(date +%s))) || fail "the changelog's date is in the future"
metainfo=("$usr"/share/metainfo/*.metainfo.xml)
[[ -f ${metainfo[0]} ]] || metainfo=("$root"/resources/*.metainfo.xml)
release=$(sed -n 's|^ *<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "${metainfo[0]}" | head -n 1)
echo "AppStream release: $release"
[[ ${release% *} == "$upstream" ]] || fail "the AppStream data's latest release is ${release% *}, not $upstream"
[[ ${release#* } == "$(date -u -d "@$changelog_epoch" +%F)" ]] \
  || fail "the AppStream release's date ${release#* } is not the changelog's"
for page in "$usr"/share/man/man1/*.1.gz; do
  header=$(zcat "$page" | sed -n 's/^\.TH .*"Orvanta \([^"]*\)".*/\1/p')
  echo "${page##*/}: Orvanta $header"
  [[ $header == "$upstream" ]] || fail "${page##*/} is headed 'Orvanta $header', not $upstream"
done
convert_version=$("$bin/orvanta-convert" --version | head -n 1)
echo "orvanta-convert --version: $convert_version"
[[ $convert_version == "orvanta-convert $upstream" ]] \
  || fail "orvanta-convert --version gives '$convert_version', not $upstream"
if [[ -x $usr/bin/orvanta ]]; then
  # Answered before any display is opened, so it needs none.
  window_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/orvanta" --version | head -n 1)
  echo "orvanta --version: $window_version"
  [[ $window_version == "orvanta $upstream" ]] \
    || fail "orvanta --version gives '$window_version', not $upstream"
fi

step "installed orvanta-convert"
answer=$(LC_ALL=C.UTF-8 "$bin/orvanta-convert" Temperature F2C 212)
echo "$answer"
[[ $answer == "212.0º F = 100.0º C" ]] || fail "orvanta-convert Temperature F2C 212 gave '$answer'"
# The command's own test, on the packaged build: its digits, errors and overflow.
if [[ -f $root/tests/tools/command_test.sh ]]; then
  LC_ALL=C.UTF-8 bash "$root/tests/tools/command_test.sh" "$bin/orvanta-convert" \
    || fail "tests/tools/command_test.sh on the installed orvanta-convert"
fi

step "manual pages"
for page in "$usr"/share/man/man1/*.1.gz; do
  # man prints groff's complaints about the source on standard error.
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $complaints ]] || fail "$(basename "$page"): $complaints"
done

step "bash completion"
# The candidates come from the installed program's --list; this catches a change of its layout.
completed=$(PATH=$bin:$PATH bash -c '
  source "$1"
  COMP_WORDS=(orvanta-convert "\"Linear Measure\"" Mi) COMP_CWORD=2
  _orvanta_convert orvanta-convert Mi "\"Linear Measure\"" 2>/dev/null
  printf "%s|" "${COMPREPLY[@]}"' _ "$usr/share/bash-completion/completions/orvanta-convert")
echo "orvanta-convert \"Linear Measure\" Mi<TAB> -> $completed"
[[ $completed == "Miles|" ]] || fail "completion of 'Linear Measure' Mi gave '$completed'"

if [[ -x $usr/bin/orvanta ]]; then
  step "desktop entry, AppStream data, icon"
  metainfo=("$usr"/share/metainfo/*.metainfo.xml)
  id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "${metainfo[0]}")
  echo "AppStream ID: $id"
  desktop=$usr/share/applications/$id.desktop
  [[ -f $desktop ]] || fail "no desktop entry named after the AppStream ID ($id.desktop)"
  desktop-file-validate "$desktop" || fail "desktop entry"
  appstreamcli validate --no-net "${metainfo[@]}" || fail "AppStream data"
  # The tree as installed: the <launchable> names the desktop entry that is there.
  appstreamcli validate-tree --no-net "$staging" || fail "AppStream data of the installed tree"
  # The window program gives the same name as its desktop file name (a UTF-16 string literal),
  # by which desktops match its windows to the entry.
  utf16=$(printf '%s' "$id" | sed 's/[.]/\\./g; s/\(\\\.\|.\)/\1\\x00/g')
  LC_ALL=C grep -qaP "$utf16" "$usr/bin/orvanta" \
    || fail "orvanta does not set its desktop file name to $id"
  # Every size the icon is drawn in is in the icon theme.
  for png in "$root"/resources/icons/orvanta-*.png; do
    size=${png##*/orvanta-}; size=${size%.png}
    [[ -f $usr/share/icons/hicolor/${size}x${size}/apps/orvanta.png ]] || fail "no ${size}x${size} icon"
  done
fi

finish
