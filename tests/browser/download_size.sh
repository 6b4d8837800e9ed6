#!/usr/bin/env bash
# What a browser downloads from the site, as gzip -9 gives it, must stay within the limits:
# the whole site, everything the service worker keeps and the worker itself, at most
# SITE_LIMIT bytes; each page's own download, the page with the scripts and the module it
# names, at most PAGE_LIMIT bytes. The package as one file, beside the site, is read from a
# disk as it is: at most ONE_FILE_LIMIT bytes uncompressed.
# Usage: download_size.sh SITE_FOLDER [SITE_LIMIT_BYTES [PAGE_LIMIT_BYTES [ONE_FILE_LIMIT_BYTES]]]
set -euo pipefail
site=$1
site_limit=${2:-202000}
page_limit=${3:-125000}
one_file_limit=${4:-450000}
over=0

compressed() { gzip -9c "$site/$1" | wc -c; }

# The worker's list of the files it keeps: const files = ['./', 'a.html', ...];
kept=$(sed -n "s/^const files = \[\(.*\)\];$/\1/p" "$site/service-worker.js" | sed "s/[',]/ /g")
if [ -z "$kept" ]; then
    echo "service-worker.js names no files" >&2
    exit 1
fi
total=$(compressed service-worker.js)
for file in $kept; do
    [ "$file" = ./ ] && continue
    total=$((total + $(compressed "$file")))
done
echo "the whole site: $total bytes, limit $site_limit"
if [ "$total" -gt "$site_limit" ]; then
    echo "the whole site is over the limit" >&2
    over=1
fi

for page in "$site"/*.html; do
    name=$(basename "$page")
    # index.html only sends the browser on to the package menu.
    [ "$name" = index.html ] && continue
    size=$(compressed "$name")
    parts="$name $size"
    # The scripts and the modules it loads, which it names, or which share a script's name.
    # The service worker is the whole site's, counted above.
    named=$(grep -o "[A-Za-z0-9_.-]*\.\(js\|wasm\)\b" "$page" | grep -v '^service-worker\.js$' || true)
    for file in $(printf '%s\n' $named ${named//.js/.wasm} | sort -u); do
        [ -f "$site/$file" ] || continue
        size=$((size + $(compressed "$file")))
        parts="$parts, $file $(compressed "$file")"
    done
    echo "$name: $size bytes ($parts), limit $page_limit"
    if [ "$size" -gt "$page_limit" ]; then
        echo "$name: the download is over the limit" >&2
        over=1
    fi
done
one_file=$site/../tarvelin-units.html
size=$(wc -c <"$one_file")
echo "tarvelin-units.html, as it is: $size bytes, limit $one_file_limit"
if [ "$size" -gt "$one_file_limit" ]; then
    echo "tarvelin-units.html is over the limit" >&2
    over=1
fi
exit "$over"
