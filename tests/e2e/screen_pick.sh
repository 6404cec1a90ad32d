#!/usr/bin/env bash
# Picking a colour off another program's window: Ctrl+Shift+P, the magnifier, arrow keys by one device pixel
# (ten with Shift), a click or Enter takes it; every display of the colour shows it; Esc changes nothing. The
# magnifier's centre block is checked pixel for pixel.
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
e2e_start_x
e2e_install_app "$1" "$2"
pick_show_target "$3"
e2e_launch
shot="$E2E_WORK/shot.png"

# The colour's displays in the window: brightness swatch, preview's left half, the active (left) gradient end
# and the red, green and blue swatches.
expect_shown() {
    local r g b
    read -r r g b <<<"$1"
    e2e_expect_screen "$shot" "$E2E_AT_CLRX $1 ClrX, $2" "$E2E_AT_PREVIEW_LEFT $1 preview, $2" \
        "$E2E_AT_END0 $1 active gradient end, $2" "$E2E_AT_CLR0 $r 0 0 red swatch, $2" \
        "$E2E_AT_CLR1 0 $g 0 green swatch, $2" "$E2E_AT_CLR2 0 0 $b blue swatch, $2"
}
decimal() {
    local r g b
    read -r r g b <<<"$1"
    echo $((r + 256 * g + 65536 * b))
}

# Ctrl+Shift+P, aim one pixel left of the line, one step right with the arrow key, then a click. The pointer
# is the same crosshair over the root window and over the other program's, and not the root's own pointer.
xdotool mousemove 600 600
root_pointer=$("$4")
e2e_key ctrl+shift+p
aim_at 600 600 "0 0 0"
crosshair=$("$4")
aim_at "$((TARGET_LINE_X - 1))" 120 "$TARGET_RIGHT"
[ "$("$4")" = "$crosshair" ] && [ "$crosshair" != "$root_pointer" ] ||
    fail "the pointer while picking is '$crosshair' over the root, '$("$4")' over the window, '$root_pointer' before"
xdotool key Right
wait_centre "$TARGET_LINE_X" 120 "$TARGET_LINE"
eval "$(xdotool getmouselocation --shell)"
[ "$X $Y" = "$TARGET_LINE_X 120" ] || fail "the arrow key put the pointer at $X $Y"
# The centre block wholly the line's colour, framed, between blocks of the colour either side.
root_shot "$shot"
read -r bx by < <(centre_block_at "$TARGET_LINE_X" 120)
expect_area "$shot" "$bx" "$by" 12 12 "$TARGET_LINE" "centre block"
e2e_expect_pixel "$shot" "$((bx - 1))" "$((by + 6))" "255 255 255" "frame left of the centre block"
e2e_expect_pixel "$shot" "$((bx + 12))" "$((by + 6))" "255 255 255" "frame right of the centre block"
expect_area "$shot" "$((bx - 12))" "$by" 11 12 "$TARGET_RIGHT" "block left of the centre"
expect_area "$shot" "$((bx + 13))" "$by" 11 12 "$TARGET_RIGHT" "block right of the centre"
xdotool click 1
expect_shown "$TARGET_LINE" "clicked on the line"
wait_root_pixel "$((bx + 6))" "$((by + 6))" "0 0 0" "the magnifier gone"
e2e_click $E2E_AT_COPY
e2e_expect_clipboard "$(decimal "$TARGET_LINE")" "Copy after the pick"

# The menu's first item, Shift+Right by ten pixels onto the line from ten left of it, Enter.
e2e_click $E2E_AT_PREVIEW_LEFT 3
wait_popup
e2e_key Down Return
aim_at "$((TARGET_LINE_X - 10))" 130 "$TARGET_LEFT"
xdotool key shift+Right
wait_centre "$TARGET_LINE_X" 130 "$TARGET_LINE"
xdotool key Left
wait_centre "$((TARGET_LINE_X - 1))" 130 "$TARGET_RIGHT"
xdotool key Return
expect_shown "$TARGET_RIGHT" "Enter one pixel left of the line"

# Esc over another colour changes nothing.
e2e_key ctrl+shift+p
aim_at "$((TARGET_X + 10))" 120 "$TARGET_LEFT"
xdotool key Escape
read -r bx by < <(centre_block_at "$((TARGET_X + 10))" 120)
wait_root_pixel "$((bx + 6))" "$((by + 6))" "0 0 0" "the magnifier gone after Esc"
expect_shown "$TARGET_RIGHT" "after Esc"
e2e_close_box
e2e_wait_exit >/dev/null
echo "screen pick: ok"
