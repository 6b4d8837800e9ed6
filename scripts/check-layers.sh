#!/usr/bin/env bash
# Fails when an include of the programs' code points up a layer or across to a sibling: each
# include names its layer's folder ("core/screen.h"), so the folder of the including file
# and the folder it names tell the direction. Also fails on a platform header in the core.
set -euo pipefail
cd "$(dirname "$0")/.."

# The units of the package, from its list of them: each may include poly and what is below,
# none another unit.
units=$(sed -n 's/^\([^#|][^|]*\)|.*/\1/p' units.txt)

# The layers each folder may include, its own among them. A front end may include no other
# front end; the units none of each other.
declare -A allowed=(
    [core]="core"
    [font]="font core"
    [png]="png core"
    [gif]="gif core"
    [session]="session core"
    [wrappers]="wrappers session png gif core"
    [frontends/headless]="frontends/headless session png core"
    [frontends/terminal]="frontends/terminal session png core"
    [frontends/window]="frontends/window session png core"
    [frontends/browser]="frontends/browser session png core"
    [start]="start frontends/headless frontends/terminal frontends/window frontends/browser wrappers session png core"
    [shell]="shell session core"
    [poly]="poly shell session core"
    [package]="package shell session core"
    # The site's one module: every program of the package, above them all.
    [web]="web package $units poly shell session core"
    # The build's tools: the pictures' enlargement, the completion's and the manual pages' writers.
    [docs]="docs core"
    [packaging/completion]="start core"
    [packaging/man]="start core"
)
for unit in $units; do
    allowed[$unit]="$unit poly shell session core"
done
# A unit's program starts through the console's start-up; only these files reach it.
declare -A startersAllowed=([shell/unit_program.h]=1 [shell/unit_program.cpp]=1 [package/main.cpp]=1)
faults=0
while IFS= read -r file; do
    folder=$(dirname "$file")
    folder=${folder#console/}
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "$file: the folder '$folder' is no known layer" >&2
        faults=$((faults + 1))
        continue
    fi
    while IFS= read -r included; do
        target=$(dirname "$included")
        [ "$target" = . ] && target="(none)"
        [ "$target" = start ] && [ -n "${startersAllowed[$file]+set}" ] && continue
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "$file: includes \"$included\", which is not below $folder" >&2
            faults=$((faults + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
# Every source file but the tests', the benchmarks' and the fuzzers', which may reach any layer:
# a folder the table does not know fails.
done < <(git ls-files '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' ':!tests/' ':!bench/' ':!fuzz/')

# The core is the pure model: the C++ library's headers only, none of a platform's (they end
# in ".h", the C++ library's do not).
while IFS=: read -r file _ line; do
    echo "$file: includes the platform header ${line#*#include }" >&2
    faults=$((faults + 1))
done < <(git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[^>]*\.h>' -- 'console/core/*.h' 'console/core/*.cpp' || true)

if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults includes out of their layers' order" >&2
    exit 1
fi
