#!/usr/bin/env bash
# The magnifier's lens under X11: the wheel zooms the blocks to 24 and to 6 device pixels in a view of one
# size, and + makes a take the rounded mean of the 3 x 3 pixels around the hot spot.
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
pick_start "$1" "$2" "$3"
out="$E2E_WORK/out" err="$E2E_WORK/err" shot="$E2E_WORK/shot.png"

# The view is 134 pixels across, 16 right of and below the hot spot; blocks of $3 pixels sit in its middle,
# as many as fit, an odd number. The centre block's top-left for the hot spot ($1, $2).
zoomed_centre_at() {
    local span=$((132 / $3))
    [ $((span % 2)) = 1 ] || span=$((span - 1))
    local at=$(((134 - span * $3) / 2 + span / 2 * $3))
    echo "$(($1 + 16 + at)) $(($2 + 16 + at))"
}
# Every pixel of the area shows the colour, once the screen has been drawn: $1 x, $2 y, $3 w, $4 h, $5 colour.
area_is() {
    root_shot "$shot"
    local colours
    colours=$(/usr/bin/convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 -format '%c' histogram:info:- |
        sed -E 's/^ *[0-9]+: \( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3/' | sort -u)
    [ "$colours" = "$5" ]
}
# The centre block and the block right of it at block size $1, for the hot spot on the line.
expect_blocks() {
    local bx by
    read -r bx by < <(zoomed_centre_at "$TARGET_LINE_X" 120 "$1")
    e2e_wait "the centre block of $1 pixels" area_is "$bx" "$by" "$1" "$1" "$TARGET_LINE"
    e2e_wait "the block right of the centre at $1 pixels" area_is "$((bx + $1 + 1))" "$by" "$(($1 - 1))" "$1" \
        "$TARGET_RIGHT"
}

QT_QPA_PLATFORM=xcb "$E2E_APP_DIR/ostrel" --pick >"$out" 2>"$err" &
E2E_APP_PID=$!
aim_at "$TARGET_LINE_X" 120 "$TARGET_LINE"
# Wheel up: 12, 14, ... 24 pixels, and no further.
xdotool click --repeat 8 --delay 20 4
expect_blocks 24
xdotool click --repeat 12 --delay 20 5
expect_blocks 6
# 3 x 3 on the line: each row is the line between two pixels of the colour right of it.
xdotool key plus
xdotool key Return
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "--pick exited $E2E_EXIT_CODE: $(cat "$err")"
read -r lr lg lb <<<"$TARGET_LINE"
read -r rr rg rb <<<"$TARGET_RIGHT"
mean=$(printf '#%02x%02x%02x' $(((2 * (lr + 2 * rr) + 3) / 6)) $(((2 * (lg + 2 * rg) + 3) / 6)) \
    $(((2 * (lb + 2 * rb) + 3) / 6)))
[ "$(cat "$out")" = "$mean" ] || fail "the 3 x 3 take printed '$(cat "$out")', expected the mean $mean"
echo "pick lens: ok"
