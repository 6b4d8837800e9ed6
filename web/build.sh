#!/usr/bin/env bash
# Builds the package's programs for the browser with Debian's emscripten, as one module, and
# lays out a folder of static files to serve as it is: a page per program, the module's
# .js and .wasm that every page loads, the picture encoder, the icons, the manifest and
# the service worker.
#   web/build.sh [--checked] [BUILD_FOLDER]      (default build/browser; the pages go to
#                                                BUILD_FOLDER/site)
# --checked lays out BUILD_FOLDER/site-checked instead, with the module that traps where a
# wait passes through a function not built to wait (web/waiting_functions.txt), for tests.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
module=tarvelin-units
folder=site
if [ "${1:-}" = --checked ]; then
    module=tarvelin-units-checked
    folder=site-checked
    shift
fi
build=${1:-$repo/build/browser}
site=$build/$folder

if ! command -v emcmake >/dev/null || ! command -v em++ >/dev/null; then
    echo "emscripten is missing. Install it with: apt-get install -y emscripten" >&2
    exit 1
fi
# Debian's emscripten finds its JavaScript modules there only through Debian's own node.
if [ -d /usr/share/nodejs ]; then
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
fi
# The glyph converter runs under node at build time. A node with fetch built in makes this
# emscripten's loader fetch the .wasm by a file path, which fails, so fetch is turned off.
node=$(command -v node || command -v nodejs)
emulator=$node
if "$node" --no-experimental-fetch -e 0 2>/dev/null; then
    emulator="$node;--no-experimental-fetch"
fi

emcmake cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWITH_TESTS=OFF -DWARNINGS_AS_ERRORS=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" --target "$module" picture-encoder

rm -rf "$site"
mkdir -p "$site"
page() {
    local program=$1 title=$2
    sed -e "s|@PROGRAM@|$program|g" -e "s|@PAGE@|$program.html|g" -e "s|@TITLE@|$title|g" \
        "$repo/web/page.html" >"$site/$program.html"
}
page tarvelin "TARVELIN — roots of polynomials"
# A page for each unit of units.txt, and its link on the index, named by the method it teaches.
links='<a href="tarvelin.html">The package menu</a>'
while IFS='|' read -r folder program _ _ _ _ method; do
    [[ -z $folder || $folder == \#* ]] && continue
    page "$program" "${program^^} — $method"
    links+=$' ·\n'"<a href=\"$program.html\">${method^}</a>"
done <"$repo/units.txt"
index=$(<"$repo/web/index.html")
printf '%s\n' "${index/@LINKS@/$links}" >"$site/index.html"
# The one module of all the programs, which each page starts as its own.
cp "$build/bin/$module.js" "$site/tarvelin-units.js"
cp "$build/bin/$module.wasm" "$site/tarvelin-units.wasm"
# Loaded by a page only when it saves a picture or an animation.
cp "$build/bin/picture-encoder.js" "$build/bin/picture-encoder.wasm" "$site/"
# Loaded by a page only when it saves an animation: the GIF writer from npm as
# web/package-lock.json locks it, installed again only when the lock changes.
modules=$build/site-modules
if ! cmp -s "$repo/web/package-lock.json" "$modules/package-lock.json" || [ ! -f "$modules/node_modules/omggif/omggif.js" ]; then
    if ! command -v npm >/dev/null; then
        echo "npm is missing. Install it with: apt-get install -y npm" >&2
        exit 1
    fi
    mkdir -p "$modules"
    cp "$repo/web/package.json" "$repo/web/package-lock.json" "$modules/"
    (cd "$modules" && npm ci --no-audit --no-fund --silent)
fi
# Of the GIF library the writer alone, with its licence, up to where its reader begins: the
# pages never read a GIF.
writer=$modules/node_modules/omggif/omggif.js
if ! grep -q '^function GifWriter(' "$writer" || ! grep -q '^function GifReader(' "$writer"; then
    echo "$writer is not the GIF library web/package-lock.json locks" >&2
    exit 1
fi
sed '/^function GifReader(/,$d' "$writer" >"$site/omggif.js"

# For use as an installed app and without the network: the manifest, the package's icon as
# PNG, and a service worker whose cache is named by the build, so that a new build replaces it.
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing. Install it with: apt-get install -y librsvg2-bin" >&2
    exit 1
fi
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$repo/packaging/tarvelin.svg" -o "$site/icon-$size.png"
done
cp "$repo/web/manifest.webmanifest" "$site/"
files=$(cd "$site" && ls)
build_id=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
listed=$(printf "'%s', " ./ $files)
sed -e "s|@BUILD@|$build_id|" -e "s|@FILES@|${listed%, }|" "$repo/web/service-worker.js" >"$site/service-worker.js"
echo "The pages are in $site"
