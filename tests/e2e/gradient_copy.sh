#!/usr/bin/env bash
# Dragging along the gradient bar picks the colour under the marker, while dragging and at the release; the
# pointer is kept on the bar's columns and put back on its middle row. Copy puts the result text on the
# clipboard, read from outside while the program runs.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_launch

# Client pixels at 96 dpi: the bar starts at x 39, y 341 and shows step i in column x 40 + i
# (e2e_at_gradient); the pointer at bar column i (client x 39 + i) picks step i. The bar's middle row is y 350.
move_to_step() { e2e_move "$((39 + $1))" 350; }
shot="$E2E_WORK/shot.png"

grey() { echo "$1 $1 $1"; }
# The swatch and the preview show grey $1; $2 says when.
expect_picked() {
    e2e_expect_screen "$shot" "$E2E_AT_CLRX $(grey "$1") ClrX, $2" "$E2E_AT_PREVIEW_LEFT $(grey "$1") preview, $2"
}
# Waits for the pointer to stand at client pixel $1, $2; $3 says why.
expect_pointer_at() {
    local x y deadline=$((SECONDS + E2E_TIMEOUT))
    read -r x y _ < <(e2e_window_geometry)
    while eval "$(xdotool getmouselocation --shell)" && [ "$X $Y" != "$((x + $1)) $((y + $2))" ]; do
        [ $SECONDS -lt $deadline ] || fail "pointer at $X $Y, expected client $1 $2 ($3)"
        sleep 0.02
    done
}

# A black-to-white bar: the right end made active and typed white, then the left end active again (black).
# shellcheck disable=SC2086
{
    e2e_click $E2E_AT_END1
    e2e_click $E2E_AT_TXTMAIN
    e2e_key ctrl+a
    e2e_type 16777215
    e2e_click $E2E_AT_END0
}
e2e_expect_screen "$shot" "$(e2e_at_gradient 0) 0 0 0 first step" "$(e2e_at_gradient 255) 255 255 255 last step" \
    "$(e2e_at_gradient 128) 128 128 128 middle step"

move_to_step 30
e2e_down
expect_picked 30 "at the press"
for x in 60 200; do
    move_to_step "$x"
    expect_picked "$x" "dragged to step $x"
done
# The marker at step 100: its left edge at bar x 96, its light column 4 at bar x 100 on the bar's row 2. The
# bar is repainted after the swatch and the preview, so the marker is waited for with them.
move_to_step 100
e2e_expect_screen "$shot" "$E2E_AT_CLRX $(grey 100) ClrX, dragged to step 100" \
    "$E2E_AT_PREVIEW_LEFT $(grey 100) preview, dragged to step 100" "139 343 224 224 224 marker" \
    "139 342 0 0 0 marker's top row"

# Past the bar's right end the pointer is put back on its last column, and the pick is the right end.
e2e_move 380 350
expect_pointer_at 294 341 "pinned to the last column"
expect_picked 255 "pinned to the last column"

move_to_step 100
expect_picked 100 "back at step 100"
e2e_up
expect_pointer_at 139 350 "put back on the middle row at the release"
# The blend now runs from grey 100 to white: step 99 is grey 160, and the marker is gone.
e2e_expect_screen "$shot" "$E2E_AT_CLRX 100 100 100 ClrX after the release" \
    "$E2E_AT_END0 100 100 100 left end after the release" "139 343 160 160 160 blend after the release" \
    "$(e2e_at_gradient 255) 255 255 255 right end of the blend"

# shellcheck disable=SC2086
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 6579300 "Copy of grey 100 in decimal"

e2e_close_box
e2e_wait_exit >/dev/null
echo "gradient_copy: ok"
