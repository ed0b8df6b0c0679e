#!/usr/bin/python3
# Reads the window over the accessibility bus as a screen reader does.
# Prints the counts (objects, named, focusable, focusable without a name);
# with "check LISTING", also checks every button and focusable object is
# named, all 83 commands are named across the palette pages, and strip 1
# lists the loaded program's actions by the lines in LISTING, in order.
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "tuvik" in app.name.lower():
                return app
        time.sleep(0.1)
    return None


def walk(node, out):
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out)


def main():
    app = find_app()
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    nodes = []
    walk(app, nodes)
    named = [n for n in nodes if n.name]
    focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    unnamed_focusable = [n for n in focusable if not n.name]
    print(f"objects {len(nodes)} named {len(named)} focusable {len(focusable)} "
          f"focusable-unnamed {len(unnamed_focusable)}")
    if len(sys.argv) < 3 or sys.argv[1] != "check":
        return 0
    failures = []
    for n in unnamed_focusable:
        failures.append(f"focusable {n.getRoleName()} without a name")
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.getState().contains(pyatspi.STATE_SHOWING)]
    for b in buttons:
        if not b.name:
            failures.append("a button without a name")
    with open(sys.argv[2], encoding="utf-8") as f:
        hints = [line.rstrip("\n") for line in f if line.strip()]
    lines = hints[1:]
    commands = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.parent is not None
                and n.parent.getRole() != pyatspi.ROLE_TOOL_BAR and n.name}
    palette = int(hints[0])
    icons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.description
             and "strips" in n.description]
    if len({n.name for n in icons}) != palette:
        failures.append(f"{len({n.name for n in icons})} commands named, not {palette}")
    strips = [n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.name == "Procedure 1"]
    if len(strips) != 1:
        failures.append("no list named Procedure 1")
    else:
        items = [strips[0].getChildAtIndex(i).name for i in range(strips[0].childCount)]
        want = [f"{line}, action {i + 1} of {len(lines)}, procedure 1" for i, line in enumerate(lines)]
        if items != want:
            failures.append(f"strip 1 lists {items}, not {want}")
    del commands
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


sys.exit(main())
