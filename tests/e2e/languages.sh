#!/usr/bin/env bash
# The window in the user's language, as a person and a screen reader meet it. Under English the captions, the
# access keys and the names a screen reader hears are English, and Alt+C copies; under German the window's
# buttons and Qt's colour dialog are both German, and Alt+K copies on the German layout; under Ukrainian
# Alt+К copies on the Ukrainian layout and on a Latin one. (The preview's menu is no child of the application
# on the accessibility bus; its English items are a widget test's.)
. "$(dirname "$0")/atspihelpers.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=255" "Color1=128" "Color2=0"
tree="$E2E_WORK/tree"
TAB=$'\t'

# Waits until the tree holds a line starting with each "role<TAB>name<TAB>" given; $1 says why.
expect_names() {
    local why=$1 deadline=$((SECONDS + E2E_TIMEOUT)) name missing
    shift
    while :; do
        atspi tree Ambrel >"$tree" 2>/dev/null || true
        missing=""
        for name in "$@"; do grep -qF -- "$name" "$tree" || missing+=$'\n  '"$name"; done
        [ -z "$missing" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$why: missing$missing"$'\n'"$(cat "$tree")"
        sleep 0.1
    done
}

LANG=en_US.UTF-8 e2e_launch
expect_names "English window" \
    "push button${TAB}Select...${TAB}${TAB}Alt+S" "push button${TAB}Copy${TAB}${TAB}Alt+C" \
    "push button${TAB}Exit${TAB}${TAB}Alt+X" "push button${TAB}About...${TAB}${TAB}Alt+A" \
    "slider${TAB}Red${TAB}255${TAB}" "slider${TAB}Brightness${TAB}0${TAB}" "slider${TAB}Gradient${TAB}" \
    "filler${TAB}Colour: #FF8000${TAB}" "page tab${TAB}Select${TAB}" "page tab${TAB}System${TAB}"

printf 'foreign' | xclip -selection clipboard -i
e2e_expect_clipboard foreign "prepared"
e2e_key alt+c
e2e_expect_clipboard 33023 "Alt+C"

e2e_close_box
e2e_wait_exit >/dev/null

LANG=de_DE.UTF-8 e2e_launch
expect_names "German window" "push button${TAB}Auswählen...${TAB}${TAB}Alt+A" "push button${TAB}Kopieren${TAB}" \
    "slider${TAB}Rot${TAB}255${TAB}"
# Alt with Kopieren's letter on the German layout.
setxkbmap -layout de || fail "the German layout cannot be set"
printf 'foreign' | xclip -selection clipboard -i
e2e_expect_clipboard foreign "prepared"
e2e_key alt+k
e2e_expect_clipboard 33023 "Alt+K on the German layout"
atspi press Ambrel "push button" "Auswählen..."
expect_names "German colour dialog" "push button${TAB}Abbrechen${TAB}"
atspi press Ambrel "push button" "Abbrechen"
dialog_closed() {
    atspi tree Ambrel >"$tree" 2>/dev/null && grep -qF "push button${TAB}Auswählen...${TAB}" "$tree" &&
        ! grep -q '^dialog' "$tree"
}
e2e_wait "the dialog to close" dialog_closed
e2e_close_box
e2e_wait_exit >/dev/null

# Ukrainian: Копіювати's letter on the Ukrainian layout, and on a Latin one the key that bears it there.
LANG=uk_UA.UTF-8 e2e_launch
expect_names "Ukrainian window" "push button${TAB}Копіювати${TAB}${TAB}Alt+К"
for layout in "ua Cyrillic_ka" "us r"; do
    read -r name key <<<"$layout"
    setxkbmap -layout "$name" || fail "the $name layout cannot be set"
    printf 'foreign' | xclip -selection clipboard -i
    e2e_expect_clipboard foreign "prepared"
    e2e_key "alt+$key"
    e2e_expect_clipboard 33023 "Alt+$key on the $name layout"
done
e2e_close_box
e2e_wait_exit >/dev/null
echo "languages: ok"
