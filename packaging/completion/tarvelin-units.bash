# Completion of the options of tarvelin, newton-unit and bisection-unit, installed once
# for each program so that bash-completion finds it by the program's name.

_tarvelin_units() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --console)
            COMPREPLY=($(compgen -W 'auto terminal window headless' -- "$cur"))
            return
            ;;
        --display)
            COMPREPLY=($(compgen -W 'C M' -- "$cur"))
            return
            ;;
        --scaling)
            COMPREPLY=($(compgen -W 'even nearest' -- "$cur"))
            return
            ;;
        --keys | --record | --transcript | --animation | --dump-text | --dump-png | --trace)
            _filedir
            return
            ;;
        --key-delay | --handover-fd)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        # --handover-fd is left out: only the programs themselves pass it.
        COMPREPLY=($(compgen -W '--console= --display= --keys= --dump-text= --dump-png= --trace=
            --key-delay= --scaling= --record= --transcript= --animation= --help --version' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    fi
}
complete -F _tarvelin_units tarvelin newton-unit bisection-unit
