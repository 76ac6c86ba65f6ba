"""Reads the viewer's window as a screen reader does, through AT-SPI.

    accessible_tree.py PID OUT

Finds the application of process PID on the accessibility bus, prints the
tree of its window on the day shown (names, roles, descriptions, states and
relations, in the order a screen reader walks them), presses Down in the date
selector, which has the focus, and prints the tree of the next day, what
changed between the two and the events a screen reader heard meanwhile. The
same goes to OUT. Exits 1, naming what is wrong, when the window does not
read as its users need: the panels named and first, then the buttons and the
selector in their tab order; the selector labelled "Date" and described by
the day's scripture and comment, and told of the next day's without leaving
it.
"""

import difflib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# How long a step may take on a busy machine.
PATIENCE_SECONDS = 10
# What the events of a step may still bring after it is done.
SETTLE_MILLISECONDS = 500
LISTENERS_MILLISECONDS = 1500

EXPECTED_ORDER = [
    ("label", "Scripture"),
    ("label", "Comment"),
    ("label", "Credit"),
    ("push button", "Exit"),
    ("push button", "Next Day"),
    ("push button", "Previous Day"),
    ("combo box", None),
    ("push button", "Today"),
]


def wait_for(find, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def dialog_of(app):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.getRoleName() == "dialog" and child.name.startswith("Quorvel for "):
            return child
    return None


def shorten(text, length=70):
    text = text.replace("\n", "\\n")
    return text if len(text) <= length else text[: length - 3] + "..."


def describe(node):
    states = node.getState()
    marks = [
        name
        for name, state in (("focused", pyatspi.STATE_FOCUSED), ("focusable", pyatspi.STATE_FOCUSABLE))
        if states.contains(state)
    ]
    if not states.contains(pyatspi.STATE_SHOWING):
        marks.append("hidden")
    relations = []
    for relation in node.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        relations.append(f"{pyatspi.relationToString(relation.getRelationType())} {targets}")
    line = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" description={shorten(node.description)!r}"
    if marks:
        line += " [" + ", ".join(marks) + "]"
    if relations:
        line += " (" + "; ".join(relations) + ")"
    return line


def tree_lines(node, depth=0):
    lines = ["  " * depth + describe(node)]
    if node.getRoleName() == "list":
        # The year's days: how many, not each.
        lines[-1] += f" {node.childCount} items"
        return lines
    for index in range(node.childCount):
        lines += tree_lines(node.getChildAtIndex(index), depth + 1)
    return lines


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def check_day(dialog, when):
    """The problems of one day's tree, and the selector's description."""
    problems = []
    kids = children(dialog)
    read = [(child.getRoleName(), child.name) for child in kids[: len(EXPECTED_ORDER)]]
    for (role, name), (expected_role, expected_name) in zip(read, EXPECTED_ORDER):
        if role != expected_role or (expected_name is not None and name != expected_name):
            problems.append(f"{when}: order {read}, expected {EXPECTED_ORDER}")
            break
    if len(read) < len(EXPECTED_ORDER):
        problems.append(f"{when}: only {len(read)} children")
        return problems, ""
    scripture, comment, selector = kids[0], kids[1], kids[6]
    labels = [
        relation.getTarget(i).name
        for relation in selector.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]
    if labels != ["Date"]:
        problems.append(f"{when}: the date selector is labelled by {labels}, expected ['Date']")
    if not selector.getState().contains(pyatspi.STATE_FOCUSED):
        problems.append(f"{when}: the date selector does not have the focus")
    if not scripture.description or not comment.description:
        problems.append(f"{when}: a panel has no description")
    day = "\n".join(text for text in (scripture.description, comment.description) if text)
    if selector.description != day:
        problems.append(f"{when}: the selector's description is not the day's scripture and comment")
    return problems, selector.description


def main():
    pid, out = int(sys.argv[1]), sys.argv[2]
    app = wait_for(lambda: application(pid), f"no application of process {pid} on the accessibility bus")
    dialog = wait_for(lambda: dialog_of(app), "the window has no day's caption")
    day_lines = tree_lines(app)
    problems, day_description = check_day(dialog, "the day")
    caption = dialog.name

    heard = []

    def listen(event):
        try:
            source = f"{event.source.getRoleName()} {event.source.name!r}"
            # Qt sends the object itself with a change of its description.
            told = event.source.description if "description" in event.type else str(event.any_data)
        except Exception:  # the source may go before it is read
            source, told = "?", ""
        heard.append(f"{event.type} on {source}: {shorten(told)!r}")

    # Those a screen reader listens for; Qt sends a combo box's new selection
    # only to a listener of value changes.
    event_types = [
        "object:property-change:accessible-description",
        "object:property-change:accessible-name",
        "object:property-change:accessible-value",
        "object:value-changed",
        "object:state-changed:focused",
        "object:selection-changed",
        "object:text-changed",
    ]
    for event_type in event_types:
        pyatspi.Registry.registerEventListener(listen, event_type)
    started = time.monotonic()

    def moved():
        if dialog.name != caption or time.monotonic() - started > PATIENCE_SECONDS:
            GLib.timeout_add(SETTLE_MILLISECONDS, lambda: pyatspi.Registry.stop())
            return False
        return True

    def press_down():
        subprocess.run(["xdotool", "key", "Down"], check=True)
        GLib.timeout_add(100, moved)
        return False

    # The program learns of the listeners through the registry, in a moment.
    GLib.timeout_add(LISTENERS_MILLISECONDS, press_down)
    pyatspi.Registry.start()
    for event_type in event_types:
        pyatspi.Registry.deregisterEventListener(listen, event_type)

    if dialog.name == caption:
        problems.append(f"Down did not move to the next day: the caption stays {caption!r}")
    next_lines = tree_lines(app)
    next_problems, next_description = check_day(dialog, "the next day")
    problems += next_problems
    if next_description == day_description:
        problems.append("the selector's description stayed that of the day before")
    if not any(line.startswith("object:property-change:accessible-description on combo box") for line in heard):
        problems.append("no description change of the date selector was heard")

    report = ["The window on the day shown:"] + day_lines
    report += ["", "After Down in the date selector, the next day:"] + next_lines
    report += ["", "What changed:"]
    report += [line for line in difflib.unified_diff(day_lines, next_lines, lineterm="", n=0)][2:]
    report += ["", "What a screen reader heard meanwhile:"] + heard
    text = "\n".join(report) + "\n"
    sys.stdout.write(text)
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
