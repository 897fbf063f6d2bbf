#!/usr/bin/env bash
# Cross-builds the whole project, the window program included, for arm64 in a Debian 12 root of
# its own: makes orvanta_<version>_arm64.deb with check-package.sh (which also checks it, running
# its programs under qemu), runs every test under qemu-aarch64-static (the windows' on the
# offscreen platform) and copies out the package, the test log (ctest-arm64.log) and the
# engine's constants (engine-constants-arm64.txt, the same bits as an x87 build's
# orvanta-engine-constants prints). Prints PASS or FAIL; the exit status says the same.
# Takes a few minutes; not part of CI.
# Usage: sudo packaging/build-arm64.sh [OUT_DIR]   (default OUT_DIR: build/arm64 of the checkout)
#   Needs root: it makes and enters the root with debootstrap, mount and chroot. The machine it
#   runs on keeps its architectures and packages (debootstrap is installed when missing): arm64
#   is added inside the root only.
#   It builds a clone of the committed HEAD; changes not committed are not built.
#   The minbase root is made once and kept in ${FRESH_TEMPLATE:-/var/tmp/fresh-debian-12} (as
#   shared/tools/fresh-debian-check does), which is copied, never changed; the copy is removed
#   at exit. ORVANTA_JOBS (default 6) sets the build and test jobs; ORVANTA_KEEP_ROOT=1 keeps the
#   copy (its mounts are removed all the same) for a look at the build.
set -euo pipefail

# The build machine's packages of the root (amd64): the cross compiler, the emulator, Qt's host
# tools with their CMake files, the tools of check-package.sh and the fonts the windows name.
# qt6-base-dev:amd64 is there for Qt6CoreTools and Qt6WidgetsTools, the CMake files of moc, uic
# and rcc; it is Multi-Arch: same, so it goes beside qt6-base-dev:arm64.
build_packages=(cmake ninja-build g++-aarch64-linux-gnu qemu-user-static qt6-base-dev
                qt6-base-dev-tools dpkg-dev lintian desktop-file-utils appstream man-db locales
                fontconfig fonts-liberation fonts-liberation2 fonts-urw-base35)
# What the program and the tests link, for arm64 (scripts/packages-*.txt).
target_packages=(qt6-base-dev:arm64 libgl-dev:arm64 qt6-qpa-plugins:arm64 libgtest-dev:arm64
                 libgmock-dev:arm64)

jobs=${ORVANTA_JOBS:-6}

# The part that runs inside the root, as root, from /src: adds arm64, installs the packages,
# builds and packs with check-package.sh, then runs the tests.
inside() {
  export DEBIAN_FRONTEND=noninteractive
  cd /src/orvanta
  echo "== installing the packages (arm64 added inside the root)"
  dpkg --add-architecture arm64
  apt-get update -qq
  local log=/src/apt-install.log
  if ! apt-get install -y -q --no-install-recommends "${build_packages[@]}" \
       "${target_packages[@]}" >"$log" 2>&1; then
    echo "build-arm64: the arm64 and amd64 packages cannot be installed side by side in this"
    echo "Debian 12 root; apt-get says:"
    grep -E '^(E:|W:| |The following packages have unmet)' "$log" | tail -n 40
    echo "build-arm64: FAIL: nothing was built"
    return 3
  fi
  dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' qt6-base-dev qt6-base-dev-tools \
    libc6 libc6-arm64-cross g++-aarch64-linux-gnu qemu-user-static

  # Debian's flags for arm64 (dpkg-buildflags in check-package.sh) and shared-library
  # dependencies of the arm64 libraries (dpkg-shlibdeps, through CPack).
  export DEB_HOST_ARCH=arm64 CC=aarch64-linux-gnu-gcc CXX=aarch64-linux-gnu-g++
  export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
  local build=/src/build status=0
  echo "== building, packing and checking the package (check-package.sh)"
  local toolchain=/src/orvanta/cmake/toolchains/aarch64-linux-gnu-multiarch.cmake
  packaging/check-package.sh "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DORVANTA_BUILD_TESTS=ON || status=1
  [[ -f $build/build.ninja && -f $build/app/orvanta ]] || return 1

  echo "== tests under qemu-aarch64-static"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=1
  # The engine's constants as bit patterns, for comparing with an x87 build's.
  qemu-aarch64-static "$build/tests/extended/orvanta-engine-constants" \
    >/src/engine-constants-arm64.txt || status=1
  return $status
}

if [[ ${1:-} == --inside ]]; then
  inside
  exit
fi

usage() { echo "usage: sudo $0 [OUT_DIR]" >&2; exit 2; }
(($# <= 1)) || usage
[[ ${1:-} != -* ]] || usage
[[ $(id -u) == 0 ]] ||
  { echo "build-arm64: needs root (debootstrap, mount, chroot): run it with sudo" >&2; exit 2; }

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
commit=$(git -C "$project" rev-parse --verify HEAD)
[[ -z $(git -C "$project" status --porcelain --untracked-files=no) ]] ||
  echo "note: changes not committed are not built; this builds $commit"
out=${1:-$project/build/arm64}
mkdir -p "$out"
out=$(cd "$out" && pwd -P)

template=${FRESH_TEMPLATE:-/var/tmp/fresh-debian-12}
if [[ ! -x $template/bin/bash ]]; then
  if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
      --no-install-recommends debootstrap >/dev/null
  fi
  mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
  [[ -n $mirror ]] || mirror=http://deb.debian.org/debian
  echo "== making the minbase root in $template (once, a few minutes)"
  part=$(mktemp -d "$template.part.XXXXXX")
  chmod 755 "$part"  # the root directory of a system: mktemp's 700 would lock out every user
  debootstrap --variant=minbase bookworm "$part" "$mirror" >"$part.log" 2>&1 ||
    { echo "build-arm64: FAIL: debootstrap failed (log: $part.log)"; rm -rf "$part"; exit 1; }
  # Another run may have made it meanwhile; then this one is not needed.
  mv -T "$part" "$template" 2>/dev/null || rm -rf "$part"
  rm -f "$part.log"
fi

start=$SECONDS
root=$(mktemp -d /var/tmp/orvanta-arm64.XXXXXX)
mounts=(proc sys dev dev/pts)
# shellcheck disable=SC2317  # run by the trap
cleanup() {
  local i m
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=$root/${mounts[i]}
    if mountpoint -q "$m"; then umount "$m" || umount -l "$m"; fi
  done
  # Nothing is removed while anything is still mounted under the root.
  if grep -q " $root/" /proc/self/mounts; then
    echo "build-arm64: $root still has mounts; it is left in place" >&2
  elif [[ ${ORVANTA_KEEP_ROOT:-0} == 1 ]]; then
    echo "build-arm64: the root is kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "== copying the minbase root to $root"
cp -a "$template/." "$root/"
chmod 755 "$root"  # mktemp's 700 would keep apt's _apt user out
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The host's Debian sources when it has them in the deb822 form; its other sources stay out.
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  : >"$root/etc/apt/sources.list"
fi

mkdir -p "$root/src"
git clone --quiet --no-checkout "$project" "$root/src/orvanta"
git -C "$root/src/orvanta" checkout --quiet --detach "$commit"
cp "${BASH_SOURCE[0]}" "$root/src/build-arm64.sh"
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done
status=0
# The package's times are the changelog's, which check-package.sh reads.
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  ORVANTA_JOBS="$jobs" /bin/bash /src/build-arm64.sh --inside </dev/null || status=$?

debs=("$root"/src/build/orvanta_*_arm64.deb)
copied=()
if [[ -f ${debs[0]} ]]; then
  cp "${debs[0]}" "$out/" && copied+=("$out/${debs[0]##*/}")
fi
if [[ -f $root/src/build/Testing/Temporary/LastTest.log ]]; then
  cp "$root/src/build/Testing/Temporary/LastTest.log" "$out/ctest-arm64.log" &&
    copied+=("$out/ctest-arm64.log")
fi
if [[ -s $root/src/engine-constants-arm64.txt ]]; then
  cp "$root/src/engine-constants-arm64.txt" "$out/" && copied+=("$out/engine-constants-arm64.txt")
fi
# The files are the user's who ran it through sudo.
if ((${#copied[@]})) && [[ -n ${SUDO_UID:-} ]]; then
  chown "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "${copied[@]}"
fi
for file in "${copied[@]}"; do echo "copied: $file"; done

elapsed=$((SECONDS - start))
if ((status == 0)) && [[ -f ${debs[0]} ]]; then
  echo "build-arm64: PASS (${debs[0]##*/}, $elapsed s)"
  exit 0
fi
echo "build-arm64: FAIL (exit $status, $elapsed s)"
exit 1
