#!/usr/bin/env bash
# Debian's own checks of the package: lintian finds no error or warning, the metainfo is
# valid AppStream, and the shell completes each program's options and their values.
# Arguments: the cpack program, the folder that holds CPackConfig.cmake, the folder of the
# built programs.
set -euo pipefail
cpack=$1
cpack_folder=$2
bin=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
for tool in lintian appstreamcli; do
    command -v $tool >/dev/null || fail "$tool is missing (apt-get install lintian appstream)"
done
[ -f /usr/share/bash-completion/bash_completion ] || fail "bash-completion is missing (apt-get install bash-completion)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$cpack_folder" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB: $(cat "$work/cpack.log")"
deb=$(echo "$work"/out/*.deb)

# Lintian refuses to judge as root only by a note on standard error; its findings are on standard output.
findings=$(lintian "$deb" 2>/dev/null) || true
complaints=$(grep -E '^[EW]: ' <<<"$findings" || true)
[ -z "$complaints" ] || fail "lintian: $complaints"

root=$work/root
dpkg-deb -x "$deb" "$root"
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "$metainfo" ] || fail "the package has no metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/validate.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/validate.log")"
grep -q "<release version=\"$("$bin/tarvelin" --version | cut -d' ' -f2)\"" "$metainfo" ||
    fail "the metainfo's release is not the programs' version"

# The completion, as bash-completion loads it for each program.
for program in "${programs[@]}"; do
    script=$root/usr/share/bash-completion/completions/$program
    [ -f "$script" ] || fail "no completion for $program"
    results=$(bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        source "$2"
        complete -p "$3" | grep -o "\-F [^ ]*" | cut -d" " -f2 >"$4/function"
        function=$(cat "$4/function")
        cd "$4"
        mkdir -p pictures && : >pictures/last.png && : >tour.keys
        for line in "$3 --co" "$3 --console=" "$3 --console=he" "$3 --display=" \
                    "$3 --keys=to" "$3 --dump-png=pic" "$3 --key-delay=" "$3 --handover"; do
            echo "[$line]"
            complete_line "$function" "$line"
        done
    ' completion "$here/completion.sh" "$script" "$program" "$work")
    expect_equal "$program: completions" "[$program --co]
--console=
[$program --console=]
auto
terminal
window
headless
[$program --console=he]
headless
[$program --display=]
C
M
[$program --keys=to]
tour.keys
[$program --dump-png=pic]
pictures
[$program --key-delay=]
[$program --handover]" "$results"

    # Every option of --help is offered, but the one only the programs pass.
    offered=$(bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; source "$2"
        complete_line _tarvelin_units "$3 --"' completion "$here/completion.sh" "$script" "$program" |
        sed 's/=$//' | LC_ALL=C sort)
    helped=$("$bin/$program" --help | grep -oE '(^|[^[:alnum:]-])--[a-z][a-z-]*' | sed 's/^[^-]*//' |
        grep -vx -- --handover-fd | LC_ALL=C sort -u)
    expect_equal "$program: options completed and options of --help" "$helped" "$offered"
done
echo "lintian clean, metainfo valid, completion of all three programs as --help says"
