#!/usr/bin/env bash
# The contrast window as a screen reader user meets it: Ctrl+Shift+K opens it on the gradient's ends (the
# active end as the text), a move of the red slider changes the ratio it reads, the suggestion's press action
# puts the suggested colour on the active end, and Esc closes the window while the main window stays.
. "$(dirname "$0")/atspihelpers.sh"
e2e_start_x
e2e_install_app "$1" "$2"
# #777777 on a white right end, the left end active: 4.47:1.
e2e_write_ini "[Color]" "Color0=119" "Color1=119" "Color2=119" "Gradient1=16777215" "[View]" "Active Gradient=0"
tree="$E2E_WORK/tree"
TAB=$'\t'

read_tree() { atspi tree Ambrel >"$tree" 2>/dev/null; }
# Waits until the tree holds the line; $1 says why.
expect_line() {
    local why=$1 line=$2 deadline=$((SECONDS + E2E_TIMEOUT))
    until read_tree && grep -qxF -- "$line" "$tree"; do
        [ $SECONDS -lt $deadline ] || fail "$why: no line '$line' in:"$'\n'"$(cat "$tree")"
        sleep 0.1
    done
}
# The name of the first object of the role whose name starts with the prefix.
name_starting() {
    awk -F'\t' -v role="$1" -v prefix="$2" '$1 == role && index($2, prefix) == 1 {print $2; exit}' "$tree"
}

e2e_launch
e2e_key ctrl+shift+k
expect_line "the window opened on the ends" "label${TAB}Контраст 4,47 к 1${TAB}${TAB}"
for line in "label${TAB}AA для обычного текста: нет${TAB}${TAB}" "label${TAB}AA для крупного текста: да${TAB}${TAB}" \
    "label${TAB}Текст: #777777${TAB}${TAB}" "label${TAB}Фон: #ffffff${TAB}${TAB}" \
    "label${TAB}Ахроматопсия: контраст 4,47 к 1${TAB}${TAB}"; do
    grep -qxF -- "$line" "$tree" || fail "no line '$line'"
done
grep -qxF "push button${TAB}Поменять местами текст и фон${TAB}${TAB}" "$tree" || fail "no swap button"
contrast=$(xdotool search --onlyvisible --name '^Контраст$' | head -n 1)
[ -n "$contrast" ] || fail "no window named Контраст is shown"

# The red slider's handle dragged to the right: the text end turns redder.
e2e_move 160 56
e2e_down
e2e_move 200 56
e2e_move 240 56
e2e_up
moved() {
    read_tree && ratio=$(name_starting label "Контраст ") && [ -n "$ratio" ] && [ "$ratio" != "Контраст 4,47 к 1" ]
}
e2e_wait "the ratio to follow the slider" moved
grep -qxF "label${TAB}Текст: #777777${TAB}${TAB}" "$tree" && fail "the text colour did not follow the slider"

# The AA suggestion pressed as a screen reader presses it: its colour becomes the current colour and the
# active (left) end.
suggestion=$(name_starting "push button" "Подсказка, AA для обычного текста: ")
[ -n "$suggestion" ] || fail "no AA suggestion in:"$'\n'"$(cat "$tree")"
hex=$(sed -E 's/.*: (#[0-9a-f]{6}),.*/\1/' <<<"$suggestion")
atspi press Ambrel "push button" "$suggestion"
upper=${hex^^}
expect_line "the suggestion taken" "filler${TAB}Цвет: ${upper}${TAB}${TAB}"
# The end and the contrast window follow the current colour a moment later.
left_end_taken() { read_tree && grep -q "Левый конец градиента: ${upper}" "$tree"; }
e2e_wait "the left end to show $upper" left_end_taken
expect_line "the suggestion to pass AA" "label${TAB}AA для обычного текста: да${TAB}${TAB}"

# Esc in the contrast window closes it; the main window stays.
xdotool windowfocus --sync "$contrast" 2>/dev/null || true
e2e_key Escape
closed() { ! xdotool search --onlyvisible --name '^Контраст$' >/dev/null 2>&1; }
e2e_wait "the contrast window to close" closed
e2e_viewable || fail "the main window went with it"
e2e_close_box
e2e_wait_exit >/dev/null
echo "contrast_window: ok"
