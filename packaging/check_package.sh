#!/usr/bin/env bash
# Checks a built Debian package of Ambrel: lintian, the control fields, the contents list, the unpacked files
# and program, and an install into a throwaway root (never into this machine's own) from which the program
# starts through its desktop entry under Xvfb and keeps its settings in the configuration folder; as root, an
# install into this machine's /usr as well, seen through overlays (check_root_install.sh), from which the
# program run by root writes nothing under /usr.
# $1 the package, $2 the desktop id, $3 the source folder.
set -u
deb=$1
id=$2
source=$3
here=$(dirname "$0")
. "$here/checkhelpers.sh"
for tool in dpkg-deb lintian Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
[ -s "$deb" ] || fail "no package at $deb"

"$here/lint_package.sh" "$deb" || exit 1

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ambrel ] || fail "package name $(field Package)"
[ "$(field Section)" = graphics ] || fail "section $(field Section)"
[[ "$(field Maintainer)" == "The Ambrel developers <"*">" ]] || fail "maintainer $(field Maintainer)"
depends=$(field Depends)
for needed in fonts-wine fonts-liberation qt6-qpa-plugins libqt6widgets6 libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

[ "$(field Recommends)" = "qt6-translations-l10n, fonts-droid-fallback | fonts-noto-cjk | fonts-wqy-microhei" ] ||
    fail "Recommends: $(field Recommends)"

# Exactly these files, nothing missing and nothing left over.
doc=usr/share/doc/ambrel
expected=$(
    {
        printf '%s\n' usr/bin/ostrel "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/man/man1/ostrel.1.gz usr/share/doc-base/ambrel "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            $doc/readme.html $doc/screenshot.png $doc/magnifier.png $doc/copyright $doc/changelog.gz
        for size in 16 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    } | sort
)
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$contents" = "$expected" ] ||
    fail "contents differ (< expected, > package; a new installed file goes into the list in packaging/check_package.sh):"$'\n'"$(diff <(echo "$expected") <(echo "$contents"))"

work=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The unpacked files.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
guide=/$doc/readme.html
program=$tree/usr/bin/ostrel
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version | head -n 1) || fail "--version failed"
[ "$version" = "Ambrel $(field Version)" ] || fail "--version says '$version'"
if command -v readelf >/dev/null; then
    readelf -S "$program" | grep -qE '\.(symtab|debug_info|comment)\b' && fail "usr/bin/ostrel is not stripped"
    readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)' && fail "usr/bin/ostrel carries a library search path"
fi
grep -qaF "$guide" "$program" || fail "the program does not name its guide as $guide"
"$here/check_tree.sh" "$tree/usr" "$id" "$guide" || exit 1
"$here/validate.sh" "$tree/usr/share/applications/$id.desktop" "$tree/usr/share/metainfo/$id.metainfo.xml" \
    >/dev/null || fail "the installed desktop entry or metainfo do not validate"
zcat "$tree/usr/share/man/man1/ostrel.1.gz" >"$work/ostrel.1"
"$here/check_manpage.sh" "$work/ostrel.1" "$program" >/dev/null || fail "the installed manual page"

# The install: dpkg into a root of its own when we are root (its dependencies are this machine's, so they are
# not checked there); otherwise the unpacked tree stands in for it.
root=$work/root
if [ "$(id -u)" = 0 ]; then
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log" >&2; fail "dpkg -i into a throwaway root failed"; }
    dpkg --root="$root" -s ambrel | grep -qx "Status: install ok installed" || fail "dpkg does not see it installed"
    # A person, not root: root may write everywhere, also to usr/bin.
    chmod 755 "$work"
    home=$work/home
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    chown -R 65534:65534 "$home"
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$home" "$@"; }
else
    cp -a "$tree" "$root"
    chmod a-w "$root/usr/bin"
    home=$work/home
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    as_user() { env HOME="$home" "$@"; }
fi

# Starts it the way a menu does: the desktop entry's Exec line, with the root's usr/bin on the search path.
desktop=$root/usr/share/applications/$id.desktop
# The main group's keys; the actions' groups after it have an Exec of their own.
main_group() { sed -n '/^\[Desktop Entry\]$/,/^\[/p' "$desktop" | sed -n "s/^$1=//p"; }
exec_line=$(main_group Exec)
wm_class=$(main_group StartupWMClass)
[ -n "$exec_line" ] || fail "desktop entry without Exec"
[ -n "$wm_class" ] || fail "desktop entry without StartupWMClass"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
XVFB_PID=$!
wait_for test -s "$work/display" || fail "no X server could be started"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
config=$home/.config
# shellcheck disable=SC2086
as_user env PATH="$root/usr/bin:$PATH" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    $exec_line \
    >"$work/app.log" 2>&1 &
APP_PID=$!
wait_for window_shown "$APP_PID" "$wm_class" "$work/app.log" || fail "no window of class $wm_class within $timeout s"

# Exit, as a person ends it: the settings go to the configuration folder, not beside the program. The button's
# place is the one the end-to-end scenarios click.
exit_at=$(sed -nE 's/.*E2E_AT_EXIT="([0-9]+ [0-9]+)".*/\1/p' "$source/tests/e2e/xsession.sh")
[ -n "$exit_at" ] || fail "tests/e2e/xsession.sh gives no place for the Exit button"
exit_by_button "$APP_PID" "$exit_at" "$work/app.log"
APP_PID=""
[ -s "$config/Ambrel/Ostrel.ini" ] || fail "no settings in $config/Ambrel/Ostrel.ini"
grep -qx "Tab=1" "$config/Ambrel/Ostrel.ini" || fail "the settings file lacks its keys"
[ ! -e "$root/usr/bin/Ostrel.ini" ] || fail "the settings went beside the installed program"

# Installed for real and run by root from /: nothing new under /usr. Where this machine gives no mount
# namespace with overlays, that step is left out and said so.
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null && unshare -m true 2>/dev/null; then
    mkdir "$work/root-install"
    status=0
    unshare -m --propagation private "$here/check_root_install.sh" "$deb" "$work/root-install" "$wm_class" \
        "$exit_at" || status=$?
    case $status in
    0) ;;
    77) echo "package: no overlay could be mounted here, so the install as root was not tried" ;;
    *) exit 1 ;;
    esac
else
    echo "package: not root, or no mount namespace here, so the install as root was not tried"
fi
echo "package: ok ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
