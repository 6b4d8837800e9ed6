#!/usr/bin/env bash
# What a typed key costs each front end and the animation recorder, in instructions under
# callgrind, counted only inside the routine that shows the screen: the Newton homework's
# first coefficient field, a digit and Backspace typed in turn, once a few times and once many
# more; the difference over the keys added is the cost of one key. The terminal runs in tmux,
# the window on its own Xvfb; the page's draw is counted natively (page_draw_instructions).
# BENCH_BUILD_FOLDER chooses the build folder, as for bench/run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_FOLDER:-build/bench}
for tool in valgrind tmux Xvfb; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
if [ -z "${KEY_BENCH_NO_BUILD:-}" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWITH_BENCHMARKS=ON -DWITH_TESTS=OFF >/dev/null
    cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" --target newton-unit tarvelin-window \
        page_draw_instructions >/dev/null
fi
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    tmux -L key-instructions kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

few=4
many=24
script() {  # the keys to the field, then so many digit and Backspace pairs, then the end
    local pairs=$1
    printf '22<Enter>'
    for ((i = 0; i < pairs; i++)); do printf '5<Backspace>'; done
    echo
}
script "$few" >"$work/few.keys"
script "$many" >"$work/many.keys"

# The instructions inside the routine over one run: the sum of its "totals" line.
counted() {  # name routine command...
    local name=$1 routine=$2
    shift 2
    valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=$routine" \
        --callgrind-out-file="$work/$name.out" "$@" >/dev/null 2>"$work/$name.log" || true
    sed -n 's/^totals: //p' "$work/$name.out"
}
perKey() {  # few-count many-count
    awk -v a="$1" -v b="$2" -v keys=$((2 * (many - few))) 'BEGIN { printf "%.0f", (b - a) / keys }'
}

# A program shown in a terminal or a window waits for a person's keys once its script has
# run: once its processor time stands still for two seconds (a script's key waits 300 ms), it
# is ended as a person would end it, and callgrind writes its counts.
idleTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone; }
endWhenIdle() {  # pid
    local pid=$1 last=none now
    for ((wait = 0; wait < 300; wait++)); do
        sleep 2
        now=$(idleTicks "$pid")
        [ "$now" = gone ] && return
        [ "$now" = "$last" ] && break
        last=$now
    done
    kill -TERM "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
}
shown() {  # name routine command...
    local name=$1 routine=$2
    shift 2
    valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=$routine" \
        --callgrind-out-file="$work/$name.out" "$@" >/dev/null 2>"$work/$name.log" &
    endWhenIdle $!
    sed -n 's/^totals: //p' "$work/$name.out"
}

# The terminal: the program in a tmux pane of 100 x 30.
inTerminal() {  # name keys
    local name=$1 keys=$2
    tmux -L key-instructions new-session -d -x 100 -y 30 -s "$name" \
        "LC_ALL=C.UTF-8 valgrind --tool=callgrind --collect-atstart=no \
         '--toggle-collect=*TerminalFrontEnd::present*' --callgrind-out-file='$work/$name.out' \
         '$build/bin/newton-unit' --console=terminal --keys='$keys' 2>'$work/$name.log'; sleep 600"
    sleep 1
    endWhenIdle "$(pgrep -f -n "callgrind-out-file=$work/$name.out")"
    sed -n 's/^totals: //p' "$work/$name.out"
}
terminalFew=$(inTerminal terminal-few "$work/few.keys")
terminalMany=$(inTerminal terminal-many "$work/many.keys")

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
for ((wait = 0; wait < 100; wait++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=:$(head -n1 "$work/display")
windowFew=$(DISPLAY=$display shown window-few '*WindowFrontEnd::present*' \
    "$build/bin/newton-unit" --console=window --keys="$work/few.keys")
windowMany=$(DISPLAY=$display shown window-many '*WindowFrontEnd::present*' \
    "$build/bin/newton-unit" --console=window --keys="$work/many.keys")

animationFew=$(counted animation-few '*AnimationRecorder::present*' "$build/bin/newton-unit" \
    --console=headless --keys="$work/few.keys" --animation="$work/few.gif")
animationMany=$(counted animation-many '*AnimationRecorder::present*' "$build/bin/newton-unit" \
    --console=headless --keys="$work/many.keys" --animation="$work/many.gif")

printf '%-44s %12s\n' "per typed key, the screen shown" instructions
printf '%-44s %12s\n' "terminal front end (100 x 30, UTF-8)" "$(perKey "$terminalFew" "$terminalMany")"
printf '%-44s %12s\n' "window front end, the program's process" "$(perKey "$windowFew" "$windowMany")"
printf '%-44s %12s\n' "animation recorder (--animation), headless" "$(perKey "$animationFew" "$animationMany")"
if [ -x "$build/bench/page_draw_instructions" ]; then
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/page" \
        "$build/bench/page_draw_instructions" 2>"$work/page.log" || { cat "$work/page.log" >&2; exit 1; }
    for dump in "$work"/page.*; do
        name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
        # page_draw_instructions counts 40 keys.
        [ -z "$name" ] || printf '%-44s %12s\n' "$name" \
            "$(awk -v total="$(sed -n 's/^totals: //p' "$dump")" 'BEGIN { printf "%.0f", total / 40 }')"
    done
fi
