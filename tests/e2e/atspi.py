#!/usr/bin/python3
"""Reads and drives a running program through the accessibility tree that a screen reader sees (AT-SPI).

  atspi.py tree APP            every object of the application named APP, a line each:
                               role, name, value, shortcut, separated by tabs (empty where there is none)
  atspi.py press APP ROLE NAME does the press action of the first object with that role and name

Waits up to E2E_TIMEOUT seconds (30 unless set) for the application (and for the object to press) to appear
on the bus.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The Action interface's older names still work on every version in use.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = time.monotonic() + float(os.environ.get("E2E_TIMEOUT") or 30)


def application(name):
    while time.monotonic() < DEADLINE:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.05)
    sys.exit(f"no application {name!r} on the accessibility bus")


def walk(node):
    yield node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def number(value):
    return str(int(value)) if float(value).is_integer() else str(value)


def describe(node):
    value = node.get_value_iface()
    action = node.get_action_iface()
    shortcut = action.get_key_binding(0) if action is not None and action.get_n_actions() > 0 else ""
    fields = [node.get_role_name(), node.get_name() or "",
              number(value.get_current_value()) if value is not None else "", shortcut or ""]
    return "\t".join(fields)


def tree(app_name):
    for node in walk(application(app_name)):
        try:
            print(describe(node))
        except GLib.Error:
            pass  # an object that went away while it was read


def press(app_name, role, name):
    while time.monotonic() < DEADLINE:
        for node in walk(application(app_name)):
            try:
                if node.get_role_name() != role or node.get_name() != name:
                    continue
                action = node.get_action_iface()
                for i in range(action.get_n_actions() if action is not None else 0):
                    if action.get_action_name(i) == "Press":
                        action.do_action(i)
                        return
            except GLib.Error:
                continue
        time.sleep(0.05)
    sys.exit(f"no {role} {name!r} with a press action")


def main(argv):
    if len(argv) == 3 and argv[1] == "tree":
        tree(argv[2])
    elif len(argv) == 5 and argv[1] == "press":
        press(argv[2], argv[3], argv[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
