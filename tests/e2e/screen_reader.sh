#!/usr/bin/env bash
# What a screen reader sees, read from the accessibility bus of a private session bus: the four push buttons
# with their names and shortcuts, the named sliders with their values, the 25 system-colour swatches named
# after their labels, names that follow a new colour; the press action of "Скопировать" copies; under a
# Russian locale the colour dialog's buttons are Russian.
. "$(dirname "$0")/atspihelpers.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=255" "Color1=128" "Color2=0"
tree="$E2E_WORK/tree"
TAB=$'\t'

# Waits until the tree holds every line given ("role<TAB>name<TAB>value<TAB>shortcut"); $1 says why.
expect_tree() {
    local why=$1 deadline=$((SECONDS + E2E_TIMEOUT)) line missing
    shift
    while :; do
        atspi tree Ambrel >"$tree" 2>/dev/null || true
        missing=""
        for line in "$@"; do grep -qxF -- "$line" "$tree" || missing+=$'\n  '"$line"; done
        [ -z "$missing" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$why: missing$missing"
        sleep 0.1
    done
}

e2e_launch
expect_tree "buttons and sliders" \
    "push button${TAB}Выбрать...${TAB}${TAB}Alt+В" "push button${TAB}Скопировать${TAB}${TAB}Alt+С" \
    "push button${TAB}Выход${TAB}${TAB}Alt+Ы" "push button${TAB}О программе...${TAB}${TAB}Alt+О" \
    "slider${TAB}Красный${TAB}255${TAB}" "slider${TAB}Зелёный${TAB}128${TAB}" "slider${TAB}Синий${TAB}0${TAB}" \
    "slider${TAB}Яркость${TAB}0${TAB}" "slider${TAB}Градиент${TAB}0${TAB}" \
    "filler${TAB}Красный: 255${TAB}${TAB}" "filler${TAB}Цвет: #FF8000${TAB}${TAB}" \
    "text${TAB}RGB(255,128,0)=${TAB}${TAB}"
# Each of the 25 system colours' labels has a swatch of its name beside it.
labels=$(awk -F'\t' '$1 == "label" && $2 != "" && $2 !~ /^RGB/ {print $2}' "$tree" | sort -u)
[ "$(echo "$labels" | wc -l)" = 25 ] || fail "expected 25 system colour labels, found: $labels"
while IFS= read -r label; do
    grep -qxF "filler${TAB}${label}${TAB}${TAB}" "$tree" || fail "no swatch named '$label'"
done <<<"$labels"

# The press action, as a screen reader does it, copies.
printf 'foreign' | xclip -selection clipboard -i
e2e_expect_clipboard foreign "prepared"
atspi press Ambrel "push button" "Скопировать"
e2e_expect_clipboard 33023 "press action of Скопировать"

# A colour typed into the result box: the names and values follow it.
# shellcheck disable=SC2086
e2e_click $E2E_AT_TXTMAIN
e2e_key ctrl+a
e2e_type 16711680
expect_tree "names after a new colour" "slider${TAB}Красный${TAB}0${TAB}" "slider${TAB}Синий${TAB}255${TAB}" \
    "filler${TAB}Синий: 255${TAB}${TAB}" "filler${TAB}Цвет: #0000FF${TAB}${TAB}" "text${TAB}RGB(0,0,255)=${TAB}${TAB}"
e2e_close_box
e2e_wait_exit >/dev/null

# In Russian the colour dialog's own buttons are Russian. The press returns at once, though the dialog
# it opens is modal.
LANGUAGE=ru e2e_launch
atspi press Ambrel "push button" "Выбрать..."
expect_tree "Russian colour dialog" "push button${TAB}Отмена${TAB}${TAB}"
atspi press Ambrel "push button" "Отмена"
# Closed: the window's tree is read again, and it holds no dialog.
dialog_closed() {
    atspi tree Ambrel >"$tree" 2>/dev/null && grep -qxF "push button${TAB}Выбрать...${TAB}${TAB}Alt+В" "$tree" &&
        ! grep -q '^dialog' "$tree"
}
e2e_wait "the dialog to close" dialog_closed
e2e_close_box
e2e_wait_exit >/dev/null
echo "screen_reader: ok"
