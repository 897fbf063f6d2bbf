#!/usr/bin/env bash
# Builds the Debian package in a build directory, checks it with lintian, unpacks it into a
# throwaway root and runs what it installed. Prints PASS or FAIL; the exit status says the same.
# Usage: packaging/check-package.sh BUILD_DIR [CMAKE_OPTION...]
#   A BUILD_DIR that is not configured yet is configured with the ci preset, without tests and
#   benchmarks, and with the CMAKE_OPTIONs given (for instance -DORVANTA_BUILD_GUI=OFF).
set -uo pipefail

if (($# < 1)); then
  echo "usage: $0 BUILD_DIR [CMAKE_OPTION...]" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
shift

failures=()
fail() { failures+=("$1"); echo "FAIL: $1" >&2; }
step() { echo "== $1"; }

finish() {
  if ((${#failures[@]})); then
    echo "check-package: FAIL (${#failures[@]}): ${failures[*]}"
    exit 1
  fi
  echo "check-package: PASS ($deb)"
  exit 0
}

# The tools of the checks, installed when missing as scripts/setup does for the build.
missing=()
for tool in lintian:lintian dpkg-shlibdeps:dpkg-dev desktop-file-validate:desktop-file-utils \
            appstreamcli:appstream man:man-db; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
  step "installing ${missing[*]}"
  sudo=()
  [[ $(id -u) == 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null \
    || { echo "check-package: FAIL: could not install ${missing[*]}"; exit 1; }
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  step "configuring $build"
  cmake --preset ci -S "$root" -B "$build" -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF "$@" \
    || { echo "check-package: FAIL: configure"; exit 1; }
fi
build=$(cd "$build" && pwd)

step "building"
cmake --build "$build" || { echo "check-package: FAIL: build"; exit 1; }

step "cpack -G DEB"
rm -f "$build"/orvanta_*.deb
(cd "$build" && cpack -G DEB) || { echo "check-package: FAIL: cpack"; exit 1; }
debs=("$build"/orvanta_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "check-package: FAIL: no orvanta_*.deb in $build"; exit 1; }
dpkg-deb --field "$deb" Package Version Depends

step "lintian"
# Errors, warnings and information tags are shown; only errors fail the check.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
dpkg -x "$deb" "$staging" || { fail "dpkg -x"; finish; }
usr=$staging/usr

step "installed orvanta-convert"
answer=$(LC_ALL=C.UTF-8 "$usr/bin/orvanta-convert" Temperature F2C 212)
echo "$answer"
[[ $answer == "212.0º F = 100.0º C" ]] || fail "orvanta-convert Temperature F2C 212 gave '$answer'"

step "manual pages"
for page in "$usr"/share/man/man1/*.1.gz; do
  # man prints groff's complaints about the source on standard error.
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $complaints ]] || fail "$(basename "$page"): $complaints"
done

step "bash completion"
# The candidates come from the installed program's --list; this catches a change of its layout.
completed=$(PATH=$usr/bin:$PATH bash -c '
  source "$1"
  COMP_WORDS=(orvanta-convert "\"Linear Measure\"" Mi) COMP_CWORD=2
  _orvanta_convert orvanta-convert Mi "\"Linear Measure\"" 2>/dev/null
  printf "%s|" "${COMPREPLY[@]}"' _ "$usr/share/bash-completion/completions/orvanta-convert")
echo "orvanta-convert \"Linear Measure\" Mi<TAB> -> $completed"
[[ $completed == "Miles|" ]] || fail "completion of 'Linear Measure' Mi gave '$completed'"

if [[ -x $usr/bin/orvanta ]]; then
  step "desktop entry, AppStream data, icon"
  desktop-file-validate "$usr/share/applications/orvanta.desktop" || fail "desktop entry"
  appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml || fail "AppStream data"
  for size in 16 22 24 32 48 64 128 256; do
    [[ -f $usr/share/icons/hicolor/${size}x${size}/apps/orvanta.png ]] || fail "no ${size}x${size} icon"
  done
fi

finish
