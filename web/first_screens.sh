#!/usr/bin/env bash
# The pages show each program's first screen before its module runs, from web/first-screens/.
# Checks that those pictures are what the programs show first; --update stores them anew,
# after a change of a first screen.
#   web/first_screens.sh PROGRAM_FOLDER [--update]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
programs=$1
update=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/no-keys"
stale=0
for program in tarvelin $(sed -n 's/^[^#|][^|]*|\([^|]*\)|.*/\1/p' "$repo/units.txt"); do
    "$programs/$program" --console=headless "--keys=$work/no-keys" "--dump-png=$work/$program.png"
    stored=$repo/web/first-screens/$program.png
    if [ "$update" = --update ]; then
        cp "$work/$program.png" "$stored"
    elif ! cmp -s "$work/$program.png" "$stored"; then
        echo "$stored is not the first screen of $program: web/first_screens.sh $programs --update stores it" >&2
        stale=1
    fi
done
exit "$stale"
