#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks that exactly the package's files land
# there, and runs the installed package menu headless through a unit and back.
# Arguments: the cmake program, the build folder, the version CMake holds.
set -euo pipefail
cmake=$1
build=$2
version=$3
source "$(dirname "$0")/checks.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# The window front end's module comes along where the build has one.
window_module=
[ -f "$build/bin/tarvelin-window.so" ] && window_module="
lib/tarvelin-units/front-ends/tarvelin-window.so"
expected="$(programs_sorted bin/)$window_module
share/applications/tarvelin.desktop
$(programs_sorted share/bash-completion/completions/)
share/doc/tarvelin-units/changelog.gz
share/doc/tarvelin-units/copyright
share/icons/hicolor/scalable/apps/tarvelin.svg
$(programs_sorted share/man/man6/ .6.gz)
share/metainfo/org.example.tarvelin.metainfo.xml"
expect_equal "installed files" "$expected" "$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)"

for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
    expect_equal "$program --version" "${program^^} $version" "$("$prefix/bin/$program" --version)"
done

if [ -n "$window_module" ]; then
    # The installed programs find the module in its installed place.
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy WINDOW_TEST_KEYS=4 \
        "$prefix/bin/newton-unit" --console=window </dev/null >/dev/null ||
        fail "the installed newton-unit cannot open its window"
fi
expect_package_tour "$prefix/bin"
expect_manual_pages_found "$prefix/share/man" "$version"
expect_desktop_entry "$prefix/share/applications/tarvelin.desktop" \
    "$prefix/share/icons/hicolor/scalable/apps/tarvelin.svg"
echo "installed package complete and working"
