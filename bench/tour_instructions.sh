#!/usr/bin/env bash
# Instruction counts under callgrind of a key of a tour through the package, headless: into
# the Newton unit, keys it refuses, back to the package menu, into the bisection unit, keys
# it refuses and back, a thousand keys and four chains a round, for a tour of 9,300 keys and
# one of 93,000. Every program of the chain is counted: each is started through a script of
# the same name that runs it under callgrind. A key of the long tour costs about what a key
# of the short one does when a chain costs the same however much of the script is left.
# BENCH_BUILD_FOLDER chooses the build folder, as for bench/run.sh.
source "$(dirname "$0")/callgrind_build.sh" tarvelin newton-unit bisection-unit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The programs find each other in their own folder: there each name is a script that runs
# the program itself, kept beside it, under callgrind.
mkdir "$work/programs" "$work/counts"
for program in tarvelin newton-unit bisection-unit; do
    cp "$build/bin/$program" "$work/programs/$program.counted"
    cat >"$work/programs/$program" <<SCRIPT
#!/bin/sh
# The chain keeps its process, so each count gets a file name of its own; the next program
# replaces this one without an exit, so the count is written as it does.
exec valgrind --tool=callgrind --dump-before=execv --callgrind-out-file="\$(mktemp -p "$work/counts" $program.XXXXXX)" \
    "$work/programs/$program.counted" "\$@" 2>>"$work/valgrind.log"
SCRIPT
    chmod +x "$work/programs/$program"
done

round=1$(printf 'x%.0s' $(seq 498))32$(printf 'x%.0s' $(seq 498))3
per_key() {
    local keys=$1
    rm -f "$work/counts"/*
    : >"$work/tour.keys"
    for _ in $(seq $((keys / 1000))); do printf '%s' "$round" >>"$work/tour.keys"; done
    printf '%s' "${round:0:$((keys % 1000))}" >>"$work/tour.keys"
    "$work/programs/tarvelin" --console=headless --keys="$work/tour.keys" || {
        cat "$work/valgrind.log" >&2
        exit 1
    }
    cat "$work/counts"/* | sed -n 's/^totals: //p' | awk -v keys="$keys" '
        { total += $1; parts += 1 }
        END { printf "%d parts, %.0f instructions, %.0f a key\n", parts, total, total / keys }'
}
short=$(per_key 9300)
long=$(per_key 93000)
echo "tour of 9,300 keys:  $short"
echo "tour of 93,000 keys: $long"
awk -v a="${long##* instructions, }" -v b="${short##* instructions, }" \
    'BEGIN { printf "a key of the long tour costs %.2f keys of the short one\n", a / b }'
