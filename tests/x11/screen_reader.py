#!/usr/bin/python3
# Reads the window over the accessibility bus as a screen reader does.
# Prints the counts (objects, named, focusable, focusable without a name);
# with "check LISTING", also checks every button and focusable object is
# named, all 83 commands are named across the palette pages, and strip 1
# lists the loaded program's actions by the lines in LISTING, in order.
# Then it listens to the bus as a screen reader listens while real keys are
# pressed: an arrow on a strip moves the focus to the action named by its
# line and place, the end of a run is announced and the focus comes back to
# the place, Shift+F8 takes the keys into the Variables window, whose
# parts, groups and rows are named ("pi, about 3.141592654"), and Esc
# brings them back to the strip.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: the machine may be loaded, and nothing here waits longer than
# it must.
TIMEOUT = 30.0
QUIET = 0.7  # no new focus for this long: the focus has settled


def find_app():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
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


def counts(nodes):
    named = [n for n in nodes if n.name]
    focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    unnamed = [n for n in focusable if not n.name]
    return named, focusable, unnamed


def check_tree(app, palette, lines):
    failures = []
    nodes = []
    walk(app, nodes)
    named, focusable, unnamed = counts(nodes)
    print(f"objects {len(nodes)} named {len(named)} focusable {len(focusable)} "
          f"focusable-unnamed {len(unnamed)}")
    for n in unnamed:
        failures.append(f"focusable {n.getRoleName()} without a name")
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
               and n.getState().contains(pyatspi.STATE_SHOWING)]
    for b in buttons:
        if not b.name:
            failures.append("a button without a name")
    icons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.description
             and "strips" in n.description]
    if len({n.name for n in icons}) != palette:
        failures.append(f"{len({n.name for n in icons})} commands named, not {palette}")
    strips = [n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.name == "Procedure 1"]
    if len(strips) != 1:
        failures.append("no list named Procedure 1")
    else:
        items = [strips[0].getChildAtIndex(i).name for i in range(strips[0].childCount)]
        want = [action_name(lines, i) for i in range(len(lines))]
        if items != want:
            failures.append(f"strip 1 lists {items}, not {want}")
    return failures


def action_name(lines, index):
    return f"{lines[index]}, action {index + 1} of {len(lines)}, procedure 1"


class Listener:
    """What a screen reader hears: every focus, name and showing event,
    with the name and role its source has when the event arrives."""

    def __init__(self):
        self.events = []
        for kind in ("object:state-changed:focused", "object:state-changed:showing",
                     "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            name = event.source.name
            role = event.source.getRoleName()
        except Exception:  # the source went away meanwhile
            return
        self.events.append((time.monotonic(), event.type, event.detail1, name, role))

    def focused(self, since=0):
        return [e for e in self.events[since:] if e[1] == "object:state-changed:focused" and e[2] == 1]


class Scenario:
    """Keys pressed one step at a time inside the bus's main loop, each step
    waiting (never longer than TIMEOUT) for what it must hear."""

    def __init__(self, listener, steps):
        self.listener = listener
        self.steps = steps
        self.failures = []

    def run(self):
        GLib.timeout_add(100, self.next_step)
        pyatspi.Registry.start()
        return self.failures

    def next_step(self):
        if not self.steps or self.failures:
            pyatspi.Registry.stop()
            return False
        what, keys, heard, *timeout = self.steps.pop(0)
        mark = len(self.listener.events)
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=False)
        self.wait(what, mark, heard, time.monotonic() + (timeout[0] if timeout else TIMEOUT))
        return False

    def wait(self, what, mark, heard, deadline):
        def poll():
            verdict = heard(self.listener, mark)
            if verdict is True:
                GLib.timeout_add(50, self.next_step)
                return False
            if time.monotonic() > deadline:
                self.failures.append(f"{what}: {verdict}")
                pyatspi.Registry.stop()
                return False
            return True
        GLib.timeout_add(100, poll)


def focus_settles_on(name, role=None):
    """The last focus since the keys went to `name` and stayed there."""
    def heard(listener, mark):
        focused = listener.focused(mark)
        if not focused:
            return "no focus event"
        last = focused[-1]
        if time.monotonic() - last[0] < QUIET:
            return f"the focus still moves (at {last[3]!r})"
        matches = re.fullmatch(name, last[3]) if isinstance(name, re.Pattern) else last[3] == name
        if not matches or (role is not None and last[4] != role):
            return f"the focus is on {last[4]} {last[3]!r}, not {name!r}"
        return True
    return heard


def any_focus(listener, mark):
    return True if listener.focused(mark) else "no focus event"


def announced(text):
    def heard(listener, mark):
        spoken = [e for e in listener.events[mark:] if e[4] == "notification" and e[3] == text]
        return True if spoken else f"no notification {text!r} among {[e[3] for e in listener.events[mark:] if e[4] == 'notification']}"
    return heard


def all_of(*conditions):
    def heard(listener, mark):
        for condition in conditions:
            verdict = condition(listener, mark)
            if verdict is not True:
                return verdict
        return True
    return heard


def renamed(name, role):
    def heard(listener, mark):
        changed = [e for e in listener.events[mark:]
                   if e[1] == "object:property-change:accessible-name" and e[4] == role]
        if any(e[3] == name for e in changed):
            return True
        return f"no {role} renamed {name!r} (renamed: {[e[3] for e in changed]})"
    return heard


def check_variables_window(app):
    """The Variables window's parts as a screen reader reads them."""
    failures = []
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    frames = [f for f in frames if f is not None and f.name == "Variables"]
    if len(frames) != 1:
        return [f"{len(frames)} windows named Variables"]
    nodes = []
    walk(frames[0], nodes)
    named, focusable, unnamed = counts(nodes)
    print(f"Variables window: objects {len(nodes)} named {len(named)} focusable {len(focusable)} "
          f"focusable-unnamed {len(unnamed)}")
    for n in unnamed:
        failures.append(f"focusable {n.getRoleName()} without a name in the Variables window")
    trees = [n for n in nodes if n.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE)]
    if [t.name for t in trees] != ["Variables and their values"]:
        failures.append(f"the list is named {[t.name for t in trees]}")
    cells = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_TABLE_CELL}
    for row in ("Built-in variables (26), unfolded", "Your variables (0)", "false, 0", "true, 1", "red, 255",
                "pi, about 3.141592654"):
        if row not in cells:
            failures.append(f"no row {row!r}")
    lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.name == "Turtle, key and mouse"]
    if len(lists) != 1:
        failures.append("no list of sentences")
    else:
        sentences = [lists[0].getChildAtIndex(i).name for i in range(lists[0].childCount)]
        starts = ("Turtle at ", "No key pressed yet", "Mouse at ")
        if len(sentences) != 3 or not all(s.startswith(w) for s, w in zip(sentences, starts)):
            failures.append(f"the sentences read {sentences}")
    exact = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Exact values"]
    if len(exact) != 1 or exact[0].description != "Shows every variable with its exact value, to copy":
        failures.append("no Exact values button with its description")
    return failures


def main():
    app = find_app()
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    check = len(sys.argv) >= 3 and sys.argv[1] == "check"
    if not check:
        nodes = []
        walk(app, nodes)
        named, focusable, unnamed = counts(nodes)
        print(f"objects {len(nodes)} named {len(named)} focusable {len(focusable)} "
              f"focusable-unnamed {len(unnamed)}")
        return 0
    with open(sys.argv[2], encoding="utf-8") as f:
        hints = [line.rstrip("\n") for line in f if line.strip()]
    lines = hints[1:]
    failures = check_tree(app, int(hints[0]), lines)

    listener = Listener()
    # The program hears of a new listener over the bus a moment later: F6
    # and back, until a focus comes through, leave the keys on the bar.
    warmed = False
    for _ in range(40):
        mark = len(listener.events)
        Scenario(listener, [("warm-up", ["F6"], any_focus, 0.5)]).run()
        got = len(listener.focused(mark)) > 0
        Scenario(listener, [("warm-up back", ["shift+F6"], any_focus, 5 if got else 0.5)]).run()
        if got:
            warmed = True
            break
    if not warmed:
        failures.append("no focus event ever came over the bus")
    else:
        failures += Scenario(listener, [
            # The page tabs, the palette, the procedure buttons, the strips.
            ("Tab to the strips", ["F6", "F6", "F6", "F6"], focus_settles_on(action_name(lines, 0), "list item")),
            ("Right on the strip", ["Right"], focus_settles_on(action_name(lines, 1), "list item")),
            # The run sends the focus off the locked strips; at its end it is
            # back on the place, and the end is announced.
            ("F5", ["F5"], all_of(announced("Run ended"), focus_settles_on(action_name(lines, 1), "list item"))),
            ("Shift+F8", ["shift+F8"], focus_settles_on("Built-in variables (26), folded", "table cell")),
            ("Enter on the group", ["Return"], renamed("Built-in variables (26), unfolded", "table cell")),
            ("Down to x", ["Down"], focus_settles_on(re.compile(r"x, (about )?-?[0-9.E]+"), "table cell")),
        ]).run()
    if not failures:
        failures += check_variables_window(app)
        failures += Scenario(listener, [
            ("Esc in the Variables window", ["Escape"], focus_settles_on(action_name(lines, 1), "list item")),
        ]).run()
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


sys.exit(main())
