#!/usr/bin/env bash
# Builds the browser pages and serves them on this machine only:
#   web/serve.sh [PORT]      then open http://localhost:PORT/ (default 8000)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
"$repo/web/build.sh" "$repo/build/browser"
echo "Serving on http://localhost:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$repo/build/browser/site"
