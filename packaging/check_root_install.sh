#!/usr/bin/env bash
# Installs the package into this machine's own /usr as root, runs the program as root from / and ends it with
# Exit, and checks that it wrote nothing under /usr: its settings go to $XDG_CONFIG_HOME/Ambrel. The machine
# stays as it was: this runs in a mount namespace of its own (unshare -m), where /usr, /etc and /var are
# overlays whose changes land in a scratch folder that goes with the namespace.
# $1 the package, $2 a scratch folder, $3 the window's class, $4 where Exit is in the window ("x y").
# The X server is the caller's (DISPLAY). Exits 77 where no overlay can be mounted.
set -u
deb=$1
scratch=$2
wm_class=$3
exit_at=$4
. "$(dirname "$0")/checkhelpers.sh"

# The overlays' upper folders on a file system of their own, gone with the namespace.
mount -t tmpfs ambrel-check "$scratch" 2>/dev/null || exit 77
for tree in usr etc var; do
    mkdir -p "$scratch/$tree/upper" "$scratch/$tree/work"
    mount -t overlay overlay -o "lowerdir=/$tree,upperdir=$scratch/$tree/upper,workdir=$scratch/$tree/work" \
        "/$tree" 2>/dev/null || exit 77
done

# Triggers (the manual page index, the icon cache) would write under /usr themselves: they stay pending.
dpkg --force-depends --no-triggers --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
[ -x /usr/bin/ostrel ] || fail "dpkg did not install /usr/bin/ostrel"
# What is new under /usr once the package is in: the overlay's upper folder, as names.
usr_now() { (cd "$scratch/usr/upper" && find . | LC_ALL=C sort); }
installed=$(usr_now)

home=$scratch/home
mkdir -p "$home" && mkdir -m 700 "$home/runtime"
(cd / && env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb ostrel >"$scratch/app.log" 2>&1) &
app=$!
wait_for window_shown "$app" "$wm_class" "$scratch/app.log" ||
    { kill "$app"; fail "no window of class $wm_class within $timeout s"; }
exit_by_button "$app" "$exit_at" "$scratch/app.log"

new=$(LC_ALL=C comm -13 <(echo "$installed") <(usr_now))
[ -z "$new" ] || fail "run as root from /, the installed program wrote under /usr:"$'\n'"$new"
grep -qx "Tab=1" "$home/config/Ambrel/Ostrel.ini" 2>/dev/null || fail "no settings in \$XDG_CONFIG_HOME/Ambrel/Ostrel.ini"
echo "root install: ok"
