#!/usr/bin/python3
"""Reads a shown window through the accessibility bus, as a screen reader on Linux meets it.

    read_with_atspi.py APP_NAME [SECONDS]

Waits up to SECONDS (10) for an application named APP_NAME on the bus, then prints its tree: one
line an element, indented by depth, with its role, name, description and the states a reader
speaks (focused, expandable, expanded, default). Run it beside `screenrender --show NAME` on the
same display and session bus (see read_scene.sh)."""
import sys
import time

import pyatspi

SPOKEN_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_EXPANDABLE: "expandable",
    pyatspi.STATE_EXPANDED: "expanded",
    pyatspi.STATE_IS_DEFAULT: "default",
    pyatspi.STATE_FOCUSABLE: "focusable",
}


def find_app(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def line_of(element, depth):
    states = element.getState()
    spoken = [word for state, word in SPOKEN_STATES.items() if states.contains(state)]
    if not states.contains(pyatspi.STATE_SHOWING):
        return None
    text = f'{"  " * depth}{element.getRoleName()} "{element.name}"'
    if element.description:
        text += f' description "{element.description}"'
    if spoken:
        text += " [" + ", ".join(spoken) + "]"
    return text


def walk(element, depth, out):
    line = line_of(element, depth)
    if line is None:
        return
    out.append(line)
    for i in range(element.childCount):
        child = element.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = find_app(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 10)
    if app is None:
        print(f"no application {sys.argv[1]} on the accessibility bus", file=sys.stderr)
        return 1
    out = []
    for i in range(app.childCount):
        walk(app.getChildAtIndex(i), 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
