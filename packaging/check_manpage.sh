#!/usr/bin/env bash
# The manual page formats without a warning from man, and lists the same options as `ostrel --help`.
set -u
page=$1
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || { echo "man is missing"; exit 77; }

# The way lintian formats it.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $(basename "$page"):"$'\n'"$warnings"

# Options of the help text: the first column of its indented lines that start with a dash. Options of the
# manual page: the tag line after each .TP in its OPTIONS section.
help_options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
    sed -nE 's/^ +(-[^ ].*)$/\1/p' | sed -E 's/  .*//' | grep -oE -- '--?[A-Za-z0-9][A-Za-z0-9-]*' | sort -u)
page_options=$(awk '/^\.SH /{section=$2} section=="OPTIONS" && tag{print; tag=0} /^\.TP/{tag=1}' "$page" |
    sed 's/\\-/-/g' | grep -oE -- '--?[A-Za-z0-9][A-Za-z0-9-]*' | sort -u)
[ -n "$help_options" ] || fail "--help lists no options"
[ "$help_options" = "$page_options" ] ||
    fail "options differ (< --help, > manual page; list each option of --help in packaging/ostrel.1.in):"$'\n'"$(diff <(echo "$help_options") <(echo "$page_options"))"
echo "manual page: no warnings, options: $(tr "\n" " " <<<"$help_options")"
