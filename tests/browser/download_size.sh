#!/usr/bin/env bash
# What a browser downloads for each program of the site, its .wasm and its .js as gzip -9
# gives them, must stay within the limit.
# Usage: download_size.sh SITE_FOLDER [LIMIT_BYTES]
set -euo pipefail
site=$1
limit=${2:-123000}
over=0
for program in tarvelin newton-unit bisection-unit; do
    wasm=$(gzip -9c "$site/$program.wasm" | wc -c)
    js=$(gzip -9c "$site/$program.js" | wc -c)
    total=$((wasm + js))
    echo "$program: $total bytes (.wasm $wasm, .js $js), limit $limit"
    if [ "$total" -gt "$limit" ]; then
        echo "$program: the download is over the limit" >&2
        over=1
    fi
done
exit "$over"
