#!/usr/bin/env bash
# Runs every prefix of every case in cases.txt through the built programs, headless, and
# compares the screens (text and PNG), the traces, the exit statuses and the messages with
# the stored ones. With --update it stores what the programs do today instead. A run that
# differs is told by name and step, with the rows of the text and the tiles of the picture
# that changed (REGIONS_TOOL prints a short digest of each).
# Usage: check.sh PROGRAM_FOLDER REGIONS_TOOL [--update]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
programs=$1
regions_tool=$2
update=${3:-}
expected=$here/expected
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One key of a key script per line: a named key in angle brackets or one character.
split_keys() {
    local keys=$1
    while [ -n "$keys" ]; do
        if [[ $keys =~ ^(\<[^\>]*\>) ]]; then
            printf '%s\n' "${BASH_REMATCH[1]}"
            keys=${keys:${#BASH_REMATCH[1]}}
        else
            printf '%s\n' "${keys:0:1}"
            keys=${keys:1}
        fi
    done
}

digest() { sha256sum "$1" | cut -c1-16; }

# Prints "name step status text png trace errors rows=... tiles=..." for one run.
run_case() {
    local name=$1 program=$2 options=$3 keys=$4 step=$5
    rm -f "$work"/out.*
    printf '%s' "$keys" >"$work/out.keys"
    local status=0
    # shellcheck disable=SC2086
    "$programs/$program" --console=headless --keys="$work/out.keys" --dump-text="$work/out.txt" \
        --dump-png="$work/out.png" --trace="$work/out.trace" $options \
        </dev/null >/dev/null 2>"$work/out.err" || status=$?
    touch "$work/out.txt" "$work/out.png" "$work/out.trace"
    local regions
    regions=$("$regions_tool" "$work/out.txt" "$work/out.png")
    echo "$name $step $status $(digest "$work/out.txt") $(digest "$work/out.png") $(digest "$work/out.trace") $(digest "$work/out.err") $regions"
}

actual=$work/prefixes.actual
: >"$actual"
mkdir -p "$work/final"
while IFS='|' read -r name program options keys; do
    [[ -z $name || $name == \#* ]] && continue
    mapfile -t tokens < <(split_keys "$keys")
    prefix=""
    run_case "$name" "$program" "$options" "" 0 >>"$actual"
    for ((i = 0; i < ${#tokens[@]}; i++)); do
        prefix+=${tokens[i]}
        run_case "$name" "$program" "$options" "$prefix" $((i + 1)) >>"$actual"
    done
    cp "$work/out.txt" "$work/final/$name.txt"
    cp "$work/out.trace" "$work/final/$name.trace"
done <"$here/cases.txt"

if [ "$update" = "--update" ]; then
    rm -rf "$expected"
    mkdir -p "$expected"
    cp "$actual" "$expected/prefixes.txt"
    cp "$work"/final/* "$expected/"
    echo "stored $(wc -l <"$actual") runs in $expected"
    exit 0
fi

# For each run whose whole-file digests differ: what changed, and where on the screen.
tell_differences() {
    awk '
        function listed(text, names, count) { sub(/^[a-z]*=/, "", text); return split(text, names, ",") }
        function spans(kind, old, new,   o, n, count, i, text) {
            count = listed(old, o); if (listed(new, n) > count) count = listed(new, n)
            text = ""
            for (i = 1; i <= count; ++i)
                if (o[i] != n[i]) text = text (text == "" ? "" : " ") (kind == "row" ? i : tile(i))
            return text
        }
        function tile(i,   x, y) {
            x = (i - 1) % 8; y = int((i - 1) / 8)
            return "x" x * 80 "-" x * 80 + 79 ",y" y * 25 "-" y * 25 + 24
        }
        FNR == NR { stored[$1 " " $2] = $0; next }
        {
            key = $1 " " $2
            if (!(key in stored)) { print key ": a run not stored"; ++told; next }
            split(stored[key], old, " ")
            if (old[3] == $3 && old[4] == $4 && old[5] == $5 && old[6] == $6 && old[7] == $7) next
            text = key ":"
            if (old[3] != $3) text = text " status " old[3] " -> " $3 ";"
            if (old[4] != $4) text = text " text rows " spans("row", old[8], $8) ";"
            if (old[5] != $5) text = text " pixels " spans("tile", old[9], $9) ";"
            if (old[6] != $6) text = text " trace;"
            if (old[7] != $7) text = text " messages;"
            print text
            if (++told == 40) exit
        }' "$expected/prefixes.txt" "$actual"
}

failed=0
if ! cmp -s "$expected/prefixes.txt" "$actual"; then
    echo "Runs that differ (name step: what changed, text rows counted from 1, pixel tiles):"
    tell_differences
    failed=1
fi
for file in "$work"/final/*; do
    if ! diff -u "$expected/$(basename "$file")" "$file"; then failed=1; fi
done
[ $failed -eq 0 ] && echo "all $(wc -l <"$actual") runs as stored"
exit $failed
