#!/usr/bin/env bash
# Prints the date of the latest entry of packaging/debian/changelog.in in seconds since the
# epoch, read as Debian's own tools read a package's changelog (dpkg-parsechangelog -STimestamp).
# It is the SOURCE_DATE_EPOCH of the Debian package and of the Windows zip: the same sources give
# the same time, in a git checkout or not. Needs dpkg-parsechangelog (dpkg-dev).
set -euo pipefail
changelog=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/debian/changelog.in
# The version is filled in when the build is configured; any valid one will do for the date.
timestamp=$(sed 's/@ORVANTA_DEB_VERSION@/0/' "$changelog" | dpkg-parsechangelog -l - -STimestamp)
[[ $timestamp =~ ^[0-9]+$ ]] || { echo "source-date-epoch: no date in $changelog" >&2; exit 1; }
echo "$timestamp"
