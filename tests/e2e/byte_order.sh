#!/usr/bin/env bash
# The byte-order pair is one group of its own, apart from the format buttons: a start with the second order
# stored shows one dot there and one on "Hex"; each click and each arrow key moves that dot, and Copy gives
# the text in the order the dot shows.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
# Colour (18, 52, 86): "123456" red first, "563412" blue first.
e2e_write_ini "[Color]" "Color0=18" "Color1=52" "Color2=86" "[View]" "Format=1" "RGB Mode=1"
e2e_launch

# Client pixels of the indicators' centres at 96 dpi: RRGGBB, BBGGRR, then Dec, Hex, Oct, Bin, RGB.
AT_ORDER=("391 263" "391 281")
AT_FORMAT=("16 272" "67 272" "118 272" "169 272" "220 272")
DOT="75 75 75"
EMPTY="255 255 255"
shot="$E2E_WORK/shot.png"

# $1 the byte order whose dot shows (0 or 1), $2 what happened. Copy first: once the clipboard holds the text
# of that order, everything done before it has been handled, and the dots are what it left.
expect_order() {
    local text=123456 i expectations=()
    [ "$1" = 1 ] && text=563412
    printf 'foreign' | xclip -selection clipboard -i
    e2e_expect_clipboard foreign "prepared"
    # shellcheck disable=SC2086
    e2e_click $E2E_AT_COPY
    e2e_expect_clipboard "$text" "Copy, $2"
    for i in 0 1; do
        expectations+=("${AT_ORDER[$i]} $([ "$i" = "$1" ] && echo "$DOT" || echo "$EMPTY") byte-order button $i, $2")
    done
    for i in 0 1 2 3 4; do
        expectations+=("${AT_FORMAT[$i]} $([ "$i" = 1 ] && echo "$DOT" || echo "$EMPTY") format button $i, $2")
    done
    e2e_expect_screen "$shot" "${expectations[@]}"
}

expect_order 1 "at the start"

# Clicks, the selected button among them.
for order in 0 1 1 0 0; do
    # shellcheck disable=SC2086
    e2e_click ${AT_ORDER[$order]}
    expect_order "$order" "clicked byte-order button $order"
done

# Arrow keys on the selected button (a click gives it the keyboard back after each Copy). Left and Right find
# no byte-order button beside the pair, the pair's ends lead nowhere, and no key reaches a format button.
order=0
for key in Down Down Right Left Up Up Left; do
    # shellcheck disable=SC2086
    e2e_click ${AT_ORDER[$order]}
    e2e_key "$key"
    case "$key" in
    Down) order=1 ;;
    Up) order=0 ;;
    esac
    expect_order "$order" "$key"
done

e2e_close_box
e2e_wait_exit >/dev/null
echo "byte_order: ok"
