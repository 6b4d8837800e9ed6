#!/usr/bin/env bash
# Instruction counts under callgrind, which stay the same from run to run: the plotter of
# degree-99 polynomials and its sampling against the bare float loop over the same 640
# points, on an interval through 0 and one right of it, and the start of the package menu
# headless with the part in the dynamic loader. bench/tour_instructions.sh counts the keys
# of a tour through the package.
# BENCH_BUILD_FOLDER chooses the build folder, as for bench/run.sh.
source "$(dirname "$0")/callgrind_build.sh" plot_instructions tarvelin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/plot" \
    "$build/bench/plot_instructions" 2>"$work/plot.log" || { cat "$work/plot.log" >&2; exit 1; }
# Each dump names its routine in its trigger and ends with the total it counted.
declare -A count
for dump in "$work"/plot.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    [ -n "$name" ] && count[$name]=$(sed -n 's/^totals: //p' "$dump")
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-44s %12s %10s\n' "degree 99, 640 points" instructions "per bare"
for plot in $(printf '%s\n' "${!count[@]}" | sed -n 's/ bare$//p' | sort); do
    for routine in bare evaluation graph; do
        name="$plot $routine"
        printf '%-44s %12s %10s\n' "$name" "${count[$name]}" "$(ratio "${count[$name]}" "${count[$plot bare]}")"
    done
done

valgrind --tool=callgrind --callgrind-out-file="$work/start" \
    "$build/bin/tarvelin" --console=headless >/dev/null 2>"$work/start.log" || { cat "$work/start.log" >&2; exit 1; }
total=$(sed -n 's/^summary: //p' "$work/start")
# The self cost of every function, summed by the object it belongs to; the cost line after
# a calls= line is the call's inclusive cost, counted with the function called.
loader=$(awk '
    function named(text,   id, rest) {
        if (!match(text, /^\([0-9]+\)/)) return text
        id = substr(text, 1, RLENGTH)
        rest = substr(text, RLENGTH + 1)
        sub(/^ /, "", rest)
        if (rest != "") names[id] = rest
        return names[id]
    }
    /^ob=/ { object = named(substr($0, 4)); next }
    /^cob=/ { named(substr($0, 5)); next }
    /^calls=/ { inclusive = 1; next }
    /^[0-9+*-]/ { if (inclusive) { inclusive = 0; next } if (object ~ /\/ld-linux/) sum += $2 }
    END { print sum + 0 }' "$work/start")
echo
echo "tarvelin --console=headless, start to the end with no keys: $total instructions," \
    "$loader of them in the dynamic loader"
