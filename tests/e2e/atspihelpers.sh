# Sourced instead of xsession.sh by the scenarios that read the accessibility bus: the scenario runs again
# under a private session bus, then gets xsession.sh, `atspi` (atspi.py) and Qt's accessibility switched on.
if [ -z "${AMBREL_E2E_SESSION_BUS:-}" ]; then
    # The accessibility bus puts its socket in the runtime folder (~/.cache without one) under the same name
    # for every display: scenarios that run side by side would take each other's bus, and the first to end
    # removes it. Each run gets a runtime folder of its own.
    runtime=$(mktemp -d)
    status=0
    env AMBREL_E2E_SESSION_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
. "$(dirname "$0")/xsession.sh"
atspi() { E2E_TIMEOUT=$E2E_TIMEOUT /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@"; }
# Qt otherwise exposes its widgets only while a screen reader says it runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
