#!/usr/bin/env bash
# Times the first screen of the site's pages in Debian's Chromium against a blank page
# (bench/first_screen.mjs), with playwright-core as tests/browser locks it.
#   bench/first_screen.sh [SITE_FOLDER...]   (without one, web/build.sh builds build/browser/site;
#                                             several, such as two builds, are compared)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    "$repo/web/build.sh" "$repo/build/browser" >/dev/null
    set -- "$repo/build/browser/site"
fi
modules=$repo/build/bench-modules
if [ ! -d "$modules/node_modules/playwright-core" ]; then
    mkdir -p "$modules"
    cp "$repo/tests/browser/package.json" "$repo/tests/browser/package-lock.json" "$modules/"
    (cd "$modules" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
fi
BROWSER_TEST_MODULES=$modules exec node "$repo/bench/first_screen.mjs" "$@"
