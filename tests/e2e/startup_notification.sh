#!/usr/bin/env bash
# Started by a launcher with start-up notification (DESKTOP_STARTUP_ID, as a menu entry with
# StartupNotify=true does), the program ends the launcher's notice once its window is shown. The id travels
# through the environment the program rearranges at its start.
. "$(dirname "$0")/xsession.sh"
startup_messages=$3
e2e_start_x
e2e_install_app "$1" "$2"
"$startup_messages" "$E2E_TIMEOUT" >"$E2E_WORK/messages" &
listener=$!
e2e_wait "the listener" grep -qx ready "$E2E_WORK/messages"
id="ambrel-e2e-$$_TIME42"
DESKTOP_STARTUP_ID=$id e2e_launch
wait "$listener" || fail "no start-up notification ended: $(tr '\n' '|' <"$E2E_WORK/messages")"
grep -qx "remove: ID=$id" "$E2E_WORK/messages" || fail "messages: $(tr '\n' '|' <"$E2E_WORK/messages")"
e2e_close_box
e2e_wait_exit >/dev/null
echo "startup_notification: ok"
