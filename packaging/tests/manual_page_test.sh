#!/usr/bin/env bash
# The manual pages are written from the table of options: a row without its paragraph, or a
# paragraph of no row, stops the build rather than leaving a page that does not say it.
# Arguments: the page writer, the shared pieces, a program's own page.
set -euo pipefail
writer=$1
shared=$2
own=$3
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# write SHARED: the writer's status and message for the own page with these shared pieces.
write() {
    local status=0
    "$writer" "$own" "$1" 1.0 "$work/page.6" 2>"$work/errors" || status=$?
    echo "$status $(cat "$work/errors")"
}

expect_equal "the shared pieces as they are" "0 " "$(write "$shared")"
grep -q '^\.BI \\-\\-trace= file$' "$work/page.6" || fail "the page has no --trace paragraph"

sed '/^\.\\" piece option trace$/,/^\.\\" piece /{/^\.\\" piece option trace$/d;/^\.\\" piece /!d}' "$shared" >"$work/no-trace.6"
result=$(write "$work/no-trace.6")
[[ $result == "1 "*'no piece "option trace"'* ]] || fail "a row without its paragraph was written: $result"

{ cat "$shared"; printf '.\\" piece option colour\nThe colours.\n'; } >"$work/extra.6"
result=$(write "$work/extra.6")
[[ $result == "1 "*'"option colour" is of no option'* ]] || fail "a paragraph of no row was taken: $result"
echo "each option of the table has its paragraph, and each paragraph its option"
