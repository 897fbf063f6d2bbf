#!/usr/bin/env bash
# Assembles the web page's folder as it is served: the page of web/ with the About window's
# settings filled in, the engine's WebAssembly build, the icons and the About picture, and the
# service worker with the list of these files and a cache name of their own.
# Usage: packaging/web-folder.sh [WASM_BUILD_DIR] [OUT_DIR]   (defaults: build/wasm, WASM_BUILD_DIR/page)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/wasm}" && pwd)
out=${2:-$build/page}
engine_dir=$build/web
for file in orvanta-engine.js orvanta-engine.wasm; do
  [[ -f $engine_dir/$file ]] || { echo "web-folder: no $engine_dir/$file; build the wasm preset first" >&2; exit 1; }
done

# The About window's settings, as dialogs/CMakeLists.txt sets them for the window program.
setting() {
  sed -n "s/^set(ORVANTA_ABOUT_$1 \"\\(.*\\)\"\$/\\1/p" "$root/dialogs/CMakeLists.txt"
}
version=$(sed -n 's/^project(Orvanta VERSION \([0-9]*\)\.\([0-9]*\)\..*/\1.\2/p' "$root/CMakeLists.txt")
[[ -n $version ]] || { echo "web-folder: no project version in CMakeLists.txt" >&2; exit 1; }
copyright=$(setting COPYRIGHT)
mail=$(setting MAIL)
picture_text=$(setting PICTURE_TEXT)
[[ -n $copyright && -n $mail && -n $picture_text ]] ||
  { echo "web-folder: the About settings were not found in dialogs/CMakeLists.txt" >&2; exit 1; }
html() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }
# sed replacement text: the delimiter and & escaped
replacement() { sed -e 's/[|&\\]/\\&/g' <<<"$1"; }

rm -rf "$out"
mkdir -p "$out/src" "$out/icons"
sed -e "s|@ABOUT_VERSION@|Version $version|" \
    -e "s|@ABOUT_COPYRIGHT@|$(replacement "$(html "$copyright")")|" \
    -e "s|@ABOUT_MAIL@|$(replacement "$(html "$mail")")|" \
    -e "s|@ABOUT_PICTURE_TEXT@|$(replacement "$(html "$picture_text")")|" \
    "$root/web/index.html" > "$out/index.html"
cp "$root/web/style.css" "$root/web/manifest.webmanifest" "$out/"
cp "$root"/web/src/*.js "$out/src/"
cp "$engine_dir/orvanta-engine.js" "$engine_dir/orvanta-engine.wasm" "$out/src/"
cp "$root"/resources/icons/orvanta-{32,48,64,128,256}.png "$root/resources/icons/orvanta.svg" "$out/icons/"
cp "$root/resources/about_picture.bmp" "$out/"

# The worker caches every file but itself; the cache's name changes with any file's content.
files=$(cd "$out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
digest=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./"'; for file in $files; do printf ', "%s"' "$file"; done)
sed -e "s|@CACHE_VERSION@|$version-$digest|" -e "s|@CACHE_FILES@|$list|" \
  "$root/web/sw.js" > "$out/sw.js"
echo "web-folder: $out"
