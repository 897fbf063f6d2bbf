#!/usr/bin/env bash
# Builds the Debian package of the committed HEAD twice and checks that the two packages are the
# same, byte for byte. Prints PASS or FAIL; the exit status says the same.
#   first:  a clone of the commit, built in the tree, in build/pack;
#   second: an export of the commit (git archive, no .git), its files of another age, built out
#           of the tree in a folder of another name and depth, with no git on the PATH, later,
#           under another umask and time zone.
# Usage: packaging/check-reproducible.sh [--keep] [CMAKE_OPTION...]
#   The CMAKE_OPTIONs go to both builds (see check-package.sh). --keep leaves the trees and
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

# Both builds take their times from the changelog of the commit, whatever the environment says.
unset SOURCE_DATE_EPOCH

# make_package NAME SOURCE_TREE BUILD_DIR: builds the package of SOURCE_TREE in BUILD_DIR.
make_package() {
  local name=$1 tree=$2 build=$3 log=$work/$1.log start=$SECONDS
  echo "== $name: $tree, built in $build"
  if ! "$tree/packaging/check-package.sh" --no-checks "$build" "${cmake_options[@]}" \
       >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "check-reproducible: FAIL: the $name build (log: $log)"
    return 1
  fi
  grep '^SOURCE_DATE_EPOCH=' "$log"
  echo "   built in $((SECONDS - start)) s"
}

# The caller's PATH without git: a folder of links to every command of its folders but git's own.
without_git=$work/path-without-git
mkdir "$without_git"
IFS=: read -r -a path_folders <<<"$PATH"
for folder in "${path_folders[@]}"; do
  for program in "$folder"/*; do
    command=${program##*/}
    [[ $command == git || $command == git-* || -e $without_git/$command ]] && continue
    [[ -f $program && -x $program ]] && ln -s "$program" "$without_git/$command"
  done
done

cmake_options=("$@")
first_tree=$work/clone
first_build=$first_tree/build/pack
second_tree=$work/export
second_build=$work/elsewhere/one/level/deeper/orvanta-package-build

git clone --quiet --no-checkout "$root" "$first_tree" &&
  git -C "$first_tree" checkout --quiet --detach "$commit" \
  || { echo "check-reproducible: FAIL: cannot clone $commit"; keep=1; exit 1; }
make_package first "$first_tree" "$first_build" || { keep=1; exit 1; }

mkdir -p "$second_tree" && git -C "$root" archive --format=tar "$commit" | tar -x -C "$second_tree" \
  || { echo "check-reproducible: FAIL: cannot export $commit"; keep=1; exit 1; }
# Files of another age than the clone's, whatever the export gave them.
find "$second_tree" -exec touch -h -d '2001-02-03 04:05:06' {} + || { keep=1; exit 1; }
sleep 2
(
  umask 0002
  export TZ=Pacific/Kiritimati PATH=$without_git
  if command -v git >/dev/null; then
    echo "check-reproducible: FAIL: git is still on the PATH of the second build"
    exit 1
  fi
  make_package second "$second_tree" "$second_build"
) || { keep=1; exit 1; }
first_debs=("$first_build"/orvanta_*.deb)
second_debs=("$second_build"/orvanta_*.deb)
a=${first_debs[0]}
b=${second_debs[0]}

if cmp -s "$a" "$b"; then
  echo "check-reproducible: PASS ($(basename "$a"), $(sha256sum <"$a" | cut -c1-16), ${SECONDS} s;" \
       "built in ${first_build#"$work/"} and ${second_build#"$work/"}, the second without git)"
  exit 0
fi

# Hints at where the two differ, as far as the tools of the build show it.
keep=1
debug_paths() {
  readelf --string-dump=.debug_str --string-dump=.debug_line_str "$1" 2>/dev/null |
    sed -n 's/^ *\[ *[0-9a-f]*\]  //p' | grep / | sort -u
}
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
    # The paths in the debug information of the programs as built, before stripping, that the
    # other build's has not: a path that no -ffile-prefix-map maps shows here.
    program=${left##*/}
    built_a=$(find "$first_build" -type f -name "$program" | head -n 1)
    built_b=$(find "$second_build" -type f -name "$program" | head -n 1)
    if [[ -n $built_a && -n $built_b ]]; then
      diff <(debug_paths "$built_a") <(debug_paths "$built_b") | grep '^[<>]' | head -n 20 |
        sed 's/^/  debug paths: /'
    fi
  fi
done
if command -v diffoscope >/dev/null; then
  diffoscope --text "$work/diffoscope.txt" "$a" "$b" >/dev/null
  echo "diffoscope's report: $work/diffoscope.txt"
fi
echo "check-reproducible: FAIL: the two builds of $commit differ (kept in $work)"
exit 1
