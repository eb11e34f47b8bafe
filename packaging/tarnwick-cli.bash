# bash completion for tarnwick-cli                          -*- shell-script -*-

_tarnwick_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="run fit prices sells trades ship way"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            run | fit | prices | sells | trades | ship | way)
                command=${words[i]}
                break
                ;;
        esac
    done

    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'text tsv json' -- "$cur"))
            return
            ;;
        --objective)
            COMPREPLY=($(compgen -W 'hull shield both' -- "$cur"))
            return
            ;;
        --data)
            _filedir -d
            return
            ;;
        --text | --book)
            _filedir
            return
            ;;
        --from | --hold | --credits | --hops | --jumps | --reserve | --seconds | --level | --budget | \
            --energy | --avoid-faction | --avoid-base | --avoid-system | --pilot)
            return
            ;;
    esac

    local options="--data --format --pilot --book --help"
    case $command in
        run) options+=" --from --hold --credits --hops --jumps --loop --unique --per-jump --reserve
                        --avoid-faction --avoid-base --avoid-system --seconds --text --share" ;;
        fit) options+=" --level --budget --objective --energy --found --seconds --text --share" ;;
        trades) options+=" --jumps --avoid-faction --avoid-base --avoid-system" ;;
        "") options+=" --help-all" ;;
    esac

    if [[ $cur == -* || -n $command ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
} &&
    complete -F _tarnwick_cli tarnwick-cli

# ex: filetype=sh
