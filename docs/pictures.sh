#!/usr/bin/env bash
# Makes the README's pictures from the programs as they are, so that a change of a screen
# shows in its picture:
#   docs/pictures.sh [PROGRAM_FOLDER] [BROWSER_SITE_FOLDER] [OUTPUT_FOLDER]
# PROGRAM_FOLDER holds the three programs and picture-scale, as a build with the tests has
# them (default build/test/bin; `cmake --build build/test --target picture-scale`).
# BROWSER_SITE_FOLDER is the site web/build.sh lays out (default PROGRAM_FOLDER/../browser/site,
# where the browser tests build it). OUTPUT_FOLDER defaults to docs/pictures, beside the key
# scripts. It needs tmux, node, Chromium and playwright-core as the browser tests install it:
# from BROWSER_TEST_MODULES, else PROGRAM_FOLDER/../browser-test-modules.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
programs=$(realpath "${1:-$repo/build/test/bin}")
site=$(realpath "${2:-$programs/../browser/site}")
out=${3:-$here/pictures}
keys=$here/pictures
BROWSER_TEST_MODULES=$(realpath -m "${BROWSER_TEST_MODULES:-$programs/../browser-test-modules}")
export BROWSER_TEST_MODULES

for need in "$programs/newton-unit" "$programs/bisection-unit" "$programs/tarvelin" "$programs/picture-scale" \
    "$site/tarvelin.html" "$BROWSER_TEST_MODULES/node_modules/playwright-core"; do
    if [ ! -e "$need" ]; then
        echo "pictures.sh: $need is missing (see the top of $0 for what it needs)" >&2
        exit 1
    fi
done
for tool in tmux node chromium; do
    command -v "$tool" >/dev/null || { echo "pictures.sh: $tool is missing" >&2; exit 1; }
done

mkdir -p "$out"
work=$(mktemp -d)
# A tmux server of its own, its socket in the work folder so that nothing of it stays behind.
tmuxHere() { env -u TMUX LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -u -f /dev/null -S "$work/tmux" "$@"; }
cleanUp() {
    tmuxHere kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanUp EXIT

# A screen dump shown as a person sees the screen: 4:3, every screen pixel a crisp block.
dumpPicture() {
    local name=$1 program=$2
    "$programs/$program" --console=headless "--keys=$keys/$name.keys" "--dump-png=$work/$name.png"
    "$programs/picture-scale" "$work/$name.png" "$out/$name.png" 1280 960
}

# The screen of a program in a real terminal, 80 x 25, once it has taken every key of the
# script and drawn its answer: the terminal's cells with their colours.
terminalCapture() {
    local program=$1 script=$2 capture=$3
    cat >"$work/terminal.sh" <<EOF
export TERM=xterm-256color LANG=C.UTF-8
exec '$programs/$program' --console=terminal '--keys=$script' --key-delay=0 '--record=$work/played.keys' 2>'$work/errors.txt'
EOF
    tmuxHere new-session -d -x 80 -y 25 -s pane "sh '$work/terminal.sh'"
    local wanted screen="" previous="" steady=0
    wanted=$(tr -d '\n' <"$script")
    for _ in $(seq 200); do
        sleep 0.05
        if [ "$(tr -d '\n' <"$work/played.keys" 2>/dev/null)" = "$wanted" ]; then
            screen=$(tmuxHere capture-pane -e -p -t pane)
            if [ "$screen" = "$previous" ]; then steady=$((steady + 1)); else steady=0; fi
            previous=$screen
            if [ "$steady" -ge 3 ]; then
                printf '%s\n' "$screen" >"$capture"
                tmuxHere kill-server
                return
            fi
        fi
    done
    echo "pictures.sh: $program in the terminal did not take the keys of $script:" \
        "$(cat "$work/played.keys" "$work/errors.txt" 2>/dev/null)" >&2
    exit 1
}

# A session as the animation --animation writes, each key's screen standing long enough to read.
animation() {
    local name=$1 program=$2
    "$programs/$program" --console=headless "--keys=$keys/$name.keys" --key-delay=700 "--animation=$out/$name.gif"
}

dumpPicture package-menu tarvelin
dumpPicture newton-homework newton-unit
dumpPicture bisection-lesson bisection-unit
animation newton-homework newton-unit
terminalCapture newton-unit "$keys/newton-homework.keys" "$work/newton-homework-terminal.txt"
node "$here/browser_pictures.mjs" \
    terminal "$work/newton-homework-terminal.txt" "$out/newton-homework-terminal.png" \
    phone "$site" "$out/browser-phone.png"
