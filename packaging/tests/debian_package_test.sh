#!/usr/bin/env bash
# Builds the Debian package with CPack, reads it back with dpkg-deb, and runs the programs
# unpacked from it headless.
# Arguments: the cpack program, the folder that holds CPackConfig.cmake, the version CMake
# holds, and the packages that Depends must name (the runtime libraries of the front ends
# built in).
set -euo pipefail
cpack=$1
cpack_folder=$2
version=$3
shift 3
required_packages=("$@")
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$cpack_folder" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack left ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}
architecture=$(dpkg --print-architecture)
expect_equal "package file name" "tarvelin-units_${version}_${architecture}.deb" "$(basename "$deb")"

info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
expect_equal "Package" "tarvelin-units" "$(field Package)"
expect_equal "Version" "$version" "$(field Version)"
expect_equal "Architecture" "$architecture" "$(field Architecture)"
expect_equal "Section" "education" "$(field Section)"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Description)" ] || fail "the package has no description"
depends=$(field Depends)
depended_names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in "${required_packages[@]}"; do
    grep -qxF "$package" <<<"$depended_names" || fail "Depends lacks $package: $depends"
done

# Every file of the package, with its mode and owner; the folders are dpkg's business.
# The window front end's module is there exactly when its library is among the dependencies.
window_module=
for package in "${required_packages[@]}"; do
    [ "$package" = libsdl2-2.0-0 ] && window_module="
-rw-r--r-- root/root ./usr/lib/tarvelin-units/front-ends/tarvelin-window.so"
done
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort -k3)
expect_equal "files of the package" "$(programs_sorted '-rwxr-xr-x root/root ./usr/bin/')$window_module
-rw-r--r-- root/root ./usr/share/applications/tarvelin.desktop
$(programs_sorted '-rw-r--r-- root/root ./usr/share/bash-completion/completions/')
-rw-r--r-- root/root ./usr/share/doc/tarvelin-units/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tarvelin-units/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/tarvelin.svg
$(programs_sorted '-rw-r--r-- root/root ./usr/share/man/man6/' .6.gz)
-rw-r--r-- root/root ./usr/share/metainfo/org.example.tarvelin.metainfo.xml" "$contents"

root=$work/root
dpkg-deb -x "$deb" "$root"
for page in "$root"/usr/share/man/man6/*.6.gz; do
    gzip -t "$page" || fail "$page is not gzip data"
done
if command -v file >/dev/null; then
    for program in "${programs[@]}"; do
        file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "usr/bin/$program is not stripped"
    done
    if [ -n "$window_module" ]; then
        file -b "$root/usr/lib/tarvelin-units/front-ends/tarvelin-window.so" | grep -q ', stripped' ||
            fail "usr/lib/tarvelin-units/front-ends/tarvelin-window.so is not stripped"
    fi
fi
expect_package_tour "$root/usr/bin"
expect_manual_pages_found "$root/usr/share/man" "$version"
expect_desktop_entry "$root/usr/share/applications/tarvelin.desktop" \
    "$root/usr/share/icons/hicolor/scalable/apps/tarvelin.svg"

echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, Installed-Size $(field Installed-Size) KiB"
echo "Depends: $depends"
