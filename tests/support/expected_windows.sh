# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the shell tests, after checks.sh: what the windows must show, as
# tests/expected/windows.tsv has it. place[NAME]: where control NAME lies, "LEFT TOP WIDTH HEIGHT"
# in pixels of its window at 96 dpi; centre[NAME]: its middle; control_kind[NAME] and
# control_name[NAME]: its kind and accessible name; control_colour[NAME]: its background colour as
# ImageMagick writes a pixel, srgb(R,G,B), where it has one of its own. The main window's controls
# go by their names, the help window's as Help1.NAME. main_title and help_title are the windows'
# titles; main_size and help_size their client sizes at 96 dpi, WxH; main_colour and help_colour
# their background colours, as srgb(R,G,B); picture_size the picture's size, WxH.

declare -A place=() centre=() control_kind=() control_name=() control_colour=()
main_title='' help_title='' main_size='' help_size='' main_colour='' help_colour='' picture_size=''
# shellcheck disable=SC2034 # for the scripts that source this
read_expected()
{
    local file window control kind left top width height caption name _ colour key
    file=$(dirname "${BASH_SOURCE[0]}")/../expected/windows.tsv
    while IFS=$'\t' read -r window control kind left top width height caption name _ _ _ _ colour; do
        case $window in '' | '#'*) continue ;; esac
        [ "$colour" = - ] || colour="srgb(${colour// /,})"
        case $kind in
        window)
            case $window in
            LottoOrvel) main_title=$caption main_size=${width}x$height main_colour=$colour ;;
            Help1) help_title=$caption help_size=${width}x$height help_colour=$colour ;;
            esac
            continue
            ;;
        picture)
            picture_size=${width}x$height
            continue
            ;;
        esac
        key=$control
        [ "$window" = LottoOrvel ] || key=$window.$control
        place[$key]="$left $top $width $height"
        centre[$key]="$((left + width / 2)) $((top + height / 2))"
        control_kind[$key]=$kind
        control_name[$key]=$name
        [ "$colour" = - ] || control_colour[$key]=$colour
    done <"$file"
    if [ -z "$main_title" ] || [ -z "$help_title" ] || [ -z "$picture_size" ] || [ -z "${place[Help1.Back]:-}" ]; then
        fail "expected both windows and their controls in $file; read ${#place[@]} controls"
    fi
}
read_expected
