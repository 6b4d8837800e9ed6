#!/usr/bin/env bash
# Each program's --help and its manual page tell the same: the same options, the same
# key-script names, the same exit statuses and the same one-line summary; and the shell
# completes every long option of --help and the values its usage names.
# Arguments: the folder of the built programs, the folder of the configured pages, the
# completion written at build time.
set -euo pipefail
bin=$1
pages=$2
completion=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
[ -f /usr/share/bash-completion/bash_completion ] || fail "bash-completion is missing (apt-get install bash-completion)"
[ -f "$completion" ] || fail "no completion $completion"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/tour.keys"

# complete LINE...: the completions of each line, in a folder that holds only tour.keys.
complete() {
    (cd "$work" && bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; source "$2"
        shift 2
        for line; do complete_line _tarvelin_units "$line"; done' completion "$here/completion.sh" "$completion" "$@")
}
# The long options of a usage with their values as it shows them, as --keys=FILE.
usage_options() { grep -oE '^  (-[a-z], )?--[a-z][a-z-]*(=[^ ]+)?' | sed 's/^ *\(-[a-z], \)\{0,1\}//'; }

# The page as a reader sees it, on lines long enough that nothing is broken or hyphenated.
render() { groff -man -Tascii -P-cbou -rLL=2000n -rHY=0 "$1"; }
# The lines of one section, without its heading; headings stand in column 1.
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside'; }
subsection() { awk -v name="   $1" '/^[A-Z]/ { inside = 0 } $0 == name { inside = 1; next } inside'; }
options() { grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*' | sed 's/^[^-]*//' | LC_ALL=C sort -u; }
key_names() { grep -oE '<[A-Za-z0-9]+>' | LC_ALL=C sort -u; }

for program in "${programs[@]}"; do
    page=$pages/$program.6
    [ -f "$page" ] || fail "no manual page $page"
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"

    help=$("$bin/$program" --help)
    # So that two empty lists cannot agree.
    options <<<"$help" | grep -qx -- --console || fail "$program --help names no --console: $help"
    text=$(render "$page")
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
        grep -qx "$heading" <<<"$text" || fail "$program(6) has no $heading section"
    done

    expect_equal "$program: options of --help and of OPTIONS" \
        "$(options <<<"$help")" "$(section OPTIONS <<<"$text" | options)"
    expect_equal "$program: key names of --help and of KEY SCRIPTS" \
        "$(key_names <<<"$help")" "$(subsection "KEY SCRIPTS" <<<"$text" | key_names)"
    expect_equal "$program: exit statuses of --help and of EXIT STATUS" \
        "$(sed -n '/^Exit status:/,/^$/p' <<<"$help" | grep -oE '\b[0-9]+\b' | sort -n)" \
        "$(section "EXIT STATUS" <<<"$text" | awk '$1 ~ /^[0-9]+$/ { print $1 }' | sort -n)"

    # Every command of the examples that --help ends with stands among the page's examples.
    examples=$(section EXAMPLES <<<"$text" | sed 's/^ *//')
    commands=$(sed -n '/^Examples:/,$p' <<<"$help" | sed -n 's/^    //p')
    [ -n "$commands" ] || fail "$program --help ends with no examples: $help"
    while IFS= read -r command; do
        grep -qxF -- "$command" <<<"$examples" || fail "$program(6) EXAMPLES lacks the --help example: $command"
    done <<<"$commands"

    summary=$(sed -n 2p <<<"$help" | sed 's/\.$//')
    name_line=$(section NAME <<<"$text" | sed 's/^ *//')
    expect_equal "$program: NAME line and --help summary" \
        "$(tr '[:upper:]' '[:lower:]' <<<"$program - $summary")" "$(tr '[:upper:]' '[:lower:]' <<<"$name_line")"

    # Every long option but the one only the programs pass is offered after "--", and nothing else.
    expect_equal "$program: long options of --help and options completed" \
        "$(options <<<"$help" | grep -- '^--' | grep -vx -- --handover-fd)" \
        "$(complete "$program --" | sed 's/=$//' | LC_ALL=C sort)"
    # A file is completed as a file, a choice by its words, as the usage shows them.
    while IFS= read -r usage; do
        option=${usage%%=*} value=${usage#*=}
        case $value in
            FILE) expect_equal "$program: completion of $option=" "tour.keys" "$(complete "$program $option=to")" ;;
            *"|"*) expect_equal "$program: completion of $option=" "${value//|/$'\n'}" "$(complete "$program $option=")" ;;
        esac
    done < <(usage_options <<<"$help" | grep =)
done
echo "--help, the manual pages and the completion agree"
