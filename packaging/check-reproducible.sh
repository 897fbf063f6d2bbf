#!/usr/bin/env bash
# Builds the Debian package of the committed HEAD twice, from two clones in folders of other names
# and depths, at other times, with other file times, umask and time zone, and checks that the
# two packages are the same, byte for byte. Prints PASS or FAIL; the exit status says the same.
# Usage: packaging/check-reproducible.sh [--keep] [CMAKE_OPTION...]
#   The CMAKE_OPTIONs go to both builds (see check-package.sh). --keep leaves the clones and
#   their builds in place; they are always kept when the packages differ.
# Needs git. Uncommitted changes are not part of the check.
set -uo pipefail

keep=0
if [[ ${1:-} == --keep ]]; then
  keep=1
  shift
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)

command -v git >/dev/null || { echo "check-reproducible: FAIL: git is needed"; exit 1; }
commit=$(git -C "$root" rev-parse --verify HEAD) \
  || { echo "check-reproducible: FAIL: $root is not a git checkout with a commit"; exit 1; }
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] \
  || echo "note: uncommitted changes are not part of this check; it builds $commit"

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-reproducible.XXXXXX")
cleanup() { ((keep)) || rm -rf "$work"; }
trap cleanup EXIT

# Each build takes its times from its own clone's last commit.
unset SOURCE_DATE_EPOCH

# make_package NAME CLONE_DIR: clones the commit into CLONE_DIR and builds its package there.
make_package() {
  local name=$1 tree=$2 log=$work/$1.log start=$SECONDS
  mkdir -p "$(dirname "$tree")"
  git clone --quiet --no-checkout "$root" "$tree" &&
    git -C "$tree" checkout --quiet --detach "$commit" || return 1
  if [[ $name == second ]]; then
    # Files of another age than the first clone's, whatever git gave them.
    find "$tree" -path "$tree/.git" -prune -o -exec touch -h -d '2001-02-03 04:05:06' {} + || return 1
  fi
  echo "== $name: $tree"
  if ! "$tree/packaging/check-package.sh" --no-checks "$tree/build" "${cmake_options[@]}" \
       >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "check-reproducible: FAIL: the $name build (log: $log)"
    return 1
  fi
  grep '^SOURCE_DATE_EPOCH=' "$log"
  echo "   built in $((SECONDS - start)) s"
}

cmake_options=("$@")
make_package first "$work/a" || { keep=1; exit 1; }
sleep 2
(umask 0002 && export TZ=Pacific/Kiritimati && make_package second "$work/other-folder/orvanta-second-clone") \
  || { keep=1; exit 1; }
first_debs=("$work"/a/build/orvanta_*.deb)
second_debs=("$work"/other-folder/orvanta-second-clone/build/orvanta_*.deb)
a=${first_debs[0]}
b=${second_debs[0]}

if cmp -s "$a" "$b"; then
  echo "check-reproducible: PASS ($(basename "$a"), $(sha256sum <"$a" | cut -c1-16), ${SECONDS} s)"
  exit 0
fi

# Hints at where the two differ, as far as the tools of the build show it.
keep=1
echo "== the packages differ: $a $b"
echo "bytes that differ: $(cmp -l "$a" "$b" 2>/dev/null | wc -l) (sizes $(stat -c %s "$a") and $(stat -c %s "$b"))"
diff <(ar tv "$a") <(ar tv "$b") | sed 's/^/ar: /'
diff <(dpkg-deb --info "$a") <(dpkg-deb --info "$b") | sed 's/^/control: /'
diff <(dpkg-deb --contents "$a") <(dpkg-deb --contents "$b") | sed 's/^/data: /'
mkdir -p "$work/unpacked/a" "$work/unpacked/b"
dpkg-deb --raw-extract "$a" "$work/unpacked/a"
dpkg-deb --raw-extract "$b" "$work/unpacked/b"
diff -rq "$work/unpacked/a" "$work/unpacked/b" | grep -v '^Files ' | sed 's/^/data: /'
diff -rq "$work/unpacked/a" "$work/unpacked/b" | grep '^Files ' | while read -r _ left _ right _; do
  echo "differs: ${left#"$work/unpacked/a/"} ($(cmp -l "$left" "$right" 2>/dev/null | wc -l) bytes)"
  if [[ $(head -c 4 "$left") == $'\x7fELF' ]]; then
    # When the build IDs are all that differs, the debug information that was stripped away
    # differed, most often by a build path that -ffile-prefix-map did not map.
    diff <(readelf --notes "$left" | grep 'Build ID') <(readelf --notes "$right" | grep 'Build ID') |
      sed -n 's/^\([<>]\) *Build ID:/  build ID \1/p'
    diff <(readelf -SW "$left" | sed -n 's/^ *\[ *[0-9]*\] *//p' | awk '{print $1, $5}') \
         <(readelf -SW "$right" | sed -n 's/^ *\[ *[0-9]*\] *//p' | awk '{print $1, $5}') |
      sed 's/^/  section sizes: /'
  fi
done
if command -v diffoscope >/dev/null; then
  diffoscope --text "$work/diffoscope.txt" "$a" "$b" >/dev/null
  echo "diffoscope's report: $work/diffoscope.txt"
fi
echo "check-reproducible: FAIL: the two builds of $commit differ (kept in $work)"
exit 1
