#!/usr/bin/env bash
# The committed pictures must be the ones the programs make today, byte for byte: a screen
# that changes shows here until its pictures are made again and committed.
#   docs/pictures_test.sh PROGRAM_FOLDER BROWSER_SITE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v tmux >/dev/null; then
    echo "tmux is missing (apt-get install -y tmux)" >&2
    exit 77
fi
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$here/pictures.sh" "$1" "$2" "$made"

status=0
stored=$(cd "$here/pictures" && printf '%s\n' *.png *.gif)
fresh=$(cd "$made" && printf '%s\n' *.png *.gif)
if [ "$stored" != "$fresh" ]; then
    echo "the pictures made are not the ones stored:" >&2
    diff <(echo "$stored") <(echo "$fresh") >&2 || true
    status=1
fi
for picture in $fresh; do
    if [ -e "$here/pictures/$picture" ] && ! cmp -s "$made/$picture" "$here/pictures/$picture"; then
        echo "docs/pictures/$picture is not what the programs show today" >&2
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "If the screens changed on purpose, make the pictures again with" \
        "docs/pictures.sh $1 $2 and commit them." >&2
fi
exit "$status"
