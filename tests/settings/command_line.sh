#!/usr/bin/env bash
# The built program answers --version, --help and --contrast on a terminal without any display, and exits 0. A
# --color, --print or --contrast value that does not read ends it with status 1 and one line on standard error,
# an unknown option with status 2, before any display is looked for. Without a language (C) it speaks English,
# under German German, under Russian Russian.
set -u
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# In the language of LANG (C unless given), whatever the caller's own locale.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="${RUN_LANG:-C}" "$program" "$@"
}

version=$(run --version) || fail "--version exited with $?"
[ "$(head -n 1 <<<"$version")" = "${AMBREL_EXPECTED_VERSION_LINE:?}" ] || fail "--version printed '$version'"
# The version's string table follows, field by field.
for field in "Comments: Ambrel" "FileVersion: 1.02.0021" "ProductVersion: 1.02.0021" "InternalName: Ostrel" \
    "OriginalFilename: Ostrel.exe" "CompanyName: The Ambrel developers" "ProductName: Ambrel"; do
    grep -qxF "$field" <<<"$version" || fail "--version does not list '$field'"
done
[ "$(wc -l <<<"$version")" = 8 ] || fail "--version printed $(wc -l <<<"$version") lines, expected 8"
[ "$(run -v)" = "$version" ] || fail "-v differs from --version"

help=$(run --help) || fail "--help exited with $?"
[ "$(head -n 1 <<<"$help")" = "Usage: $(basename "$program") [options]" ] || fail "usage line: $(head -n 1 <<<"$help")"
grep -q -- "-v, --version" <<<"$help" || fail "--help does not list --version"
grep -q -- "--color <VALUE>" <<<"$help" || fail "--help does not list --color"
grep -q -- "--print <FORMAT>" <<<"$help" || fail "--help does not list --print"
grep -q -- "--contrast <FG> <BG>" <<<"$help" || fail "--help does not list --contrast"

contrast=$(run --contrast "#777777" "rgb(255 255 255)") || fail "--contrast exited with $?"
[ "$contrast" = $'ratio 4.47\nAA normal fail\nAA large pass\nAAA normal fail\nAAA large fail\nnon-text pass' ] ||
    fail "--contrast printed '$contrast'"

# $1 the option the message must name, then the arguments.
refused() {
    local option=$1 out err status=0
    shift
    out=$(run "$@" 2>"$work/err") || status=$?
    err=$(cat "$work/err")
    [ "$status" = 1 ] || fail "$* exited with $status"
    [ -z "$out" ] || fail "$* printed '$out' on standard output"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$* wrote '$err' on standard error, not one line"
    grep -q -- "^ostrel: $option" <<<"$err" || fail "$* does not name $option: '$err'"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One language throughout: the program's lines and Qt's heading. $1 the locale, then the usage line, the
# options heading and the start of a bad --color's message.
speaks() {
    local locale=$1 usage=$2 heading=$3 refusal=$4 text
    text=$(RUN_LANG=$locale run --help) || fail "--help under $locale exited with $?"
    [ "$(head -n 1 <<<"$text")" = "$usage" ] || fail "usage line under $locale: $(head -n 1 <<<"$text")"
    grep -qxF "$heading" <<<"$text" || fail "no heading '$heading' under $locale: $text"
    RUN_LANG=$locale run --color nope 2>"$work/err" && fail "--color nope under $locale exited with 0"
    grep -q -- "^ostrel: --color: $refusal" "$work/err" || fail "--color nope under $locale: $(cat "$work/err")"
}
speaks C "Usage: ostrel [options]" "Options:" "'nope' is not a colour"
speaks POSIX "Usage: ostrel [options]" "Options:" "'nope' is not a colour"
speaks de_DE.UTF-8 "Aufruf: ostrel [Optionen]" "Optionen:" "„nope“ ist keine Farbe"
speaks ru_RU.UTF-8 "Использование: ostrel [параметры]" "Параметры:" "«nope» — не цвет"
# A language without a catalogue: English, Qt's heading too.
speaks nl_NL.UTF-8 "Usage: ostrel [options]" "Options:" "'nope' is not a colour"

refused --color --color nope
refused --color --color "rgb(1, 2)"
refused --color --color 16777216
refused --print --print cmyk
refused --print --color red --print ""
refused --print --pick --copy --print 'template:{nope}'
refused --contrast --contrast red nope
refused --contrast --contrast red

# A mistyped option: status 2 and one line that names it and points to --help, before any display is looked
# for (there is none here). The session id a session manager hands back is no mistake.
for arguments in "--colour red --print css" "--no-such-option --help" "-platform offscreen"; do
    status=0
    # shellcheck disable=SC2086
    out=$(run $arguments 2>"$work/err") || status=$?
    option=${arguments%% *}
    [ "$status" = 2 ] || fail "$arguments exited with $status: $(cat "$work/err")"
    [ -z "$out" ] || fail "$arguments printed '$out' on standard output"
    [ "$(cat "$work/err")" = "ostrel: unknown option '$option' (see 'ostrel --help')" ] ||
        fail "$arguments wrote '$(cat "$work/err")'"
done
status=0
run -session 1234abcd --version >/dev/null 2>&1 || status=$?
[ "$status" = 0 ] || fail "-session ID was refused ($status)"
echo "command line: ok"
