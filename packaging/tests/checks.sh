# Checks shared by the packaging tests; sourced, so that each test reads as a list of them.

# The package's programs, the package menu first, as the build lists them.
read -r -a programs <<<"${PACKAGE_PROGRAMS:?names no program of the package}"

# programs_sorted PREFIX SUFFIX: a line for each program, PREFIX program SUFFIX, in the order
# of the bytes, as a listing of files sorts them.
programs_sorted() { printf -- "$1%s${2-}\n" "${programs[@]}" | LC_ALL=C sort; }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    if [ "$2" != "$3" ]; then
        echo "FAILED: $1" >&2
        diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | sed 's/^/  /' >&2 || true
        exit 1
    fi
}

# expect_package_tour FOLDER: the package menu in FOLDER starts the Newton unit, is started
# again by it, starts the bisection unit, which quits; every space is refused with a beep.
expect_package_tour() {
    local folder=$1 work
    work=$(mktemp -d)
    printf '1 3 2 4' >"$work/tour.keys"
    local status=0
    "$folder/tarvelin" --console=headless --keys="$work/tour.keys" --trace="$work/tour.trace" \
        --dump-text="$work/tour.txt" </dev/null 2>"$work/errors" || status=$?
    [ "$status" -eq 0 ] || fail "the tour ended with status $status: $(cat "$work/errors")"
    expect_equal "programs started on the tour" "TARVELIN
NEWTON-UNIT
TARVELIN
BISECTION-UNIT" "$(sed -n 's/^start \([A-Z-]*\) .*/\1/p' "$work/tour.trace")"
    expect_equal "the tour's last event" "end" "$(tail -n 1 "$work/tour.trace")"
    expect_equal "beeps on the tour" "3" "$(grep -c '^beep$' "$work/tour.trace")"
    sed -n 2p "$work/tour.txt" | grep -q 'B I S E C T I O N     M E T H O D' ||
        fail "the tour does not end in the bisection unit's menu: $(sed -n 2p "$work/tour.txt")"
    rm -rf "$work"
}

# expect_manual_pages_found MANPATH VERSION: man finds each page in section 6 and shows
# its program's name and the package's version.
expect_manual_pages_found() {
    local manpath=$1 version=$2 page text
    for page in "${programs[@]}"; do
        text=$(MANPATH=$manpath MANWIDTH=80 man -E ascii 6 "$page" 2>&1) || fail "man 6 $page: $text"
        grep -q "^NAME" <<<"$text" || fail "man 6 $page shows no NAME section"
        grep -qE "^ +$page +- " <<<"$text" || fail "man 6 $page does not name $page"
        grep -q "tarvelin-units $version" <<<"$text" || fail "man 6 $page does not carry version $version"
    done
}

# expect_desktop_entry ENTRY ICON: the entry starts the package menu in a window with an
# icon that is there.
expect_desktop_entry() {
    local entry=$1 icon=$2
    [ -f "$entry" ] || fail "no desktop entry $entry"
    grep -qx 'Exec=tarvelin --console=window' "$entry" || fail "the desktop entry does not start tarvelin in a window"
    grep -qx 'Icon=tarvelin' "$entry" || fail "the desktop entry names another icon"
    grep -qx 'Type=Application' "$entry" || fail "the desktop entry is not an application"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
    fi
    [ -f "$icon" ] || fail "no icon $icon"
    grep -q '<svg' "$icon" || fail "the icon $icon is not an SVG picture"
    if command -v xmllint >/dev/null; then
        xmllint --noout "$icon" || fail "the icon $icon is not well-formed"
    fi
}
