#!/usr/bin/python3
"""Writes into a text box of a running program as an on-screen keyboard or a
dictation tool does, over the AT-SPI bus: finds, in the application of the
process id given, the editable text that holds exactly the text given, and
inserts there, at the offset given, the text given (with Python's escapes,
so that control characters can be named). Prints "done" once the program has
answered; ends with an error when it finds no such text in 20 seconds.

    atspi_writer.py PID HOLDS OFFSET TEXT"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402


def editable_holding(node, holds, depth=0):
    """The editable text under `node` that holds `holds`, or None."""
    if node is None or depth > 40:
        return None
    try:
        if "EditableText" in pyatspi.listInterfaces(node) and node.queryText().getText(0, -1) == holds:
            return node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # the object may be gone already
        return None
    for child in children:
        found = editable_holding(child, holds, depth + 1)
        if found is not None:
            return found
    return None


def find(pid, holds):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return editable_holding(app, holds)
        except Exception:
            continue
    return None


def wait_for(pid, holds):
    """The editable text of process `pid` that holds `holds`, once it is
    there; ends the script with an error after 20 seconds without it."""
    deadline = time.monotonic() + 20
    box = find(pid, holds)
    while box is None and time.monotonic() < deadline:
        time.sleep(0.2)
        box = find(pid, holds)
    if box is None:
        sys.exit("no editable text holding %r in process %d" % (holds, pid))
    return box


def main():
    pid, holds, offset = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    text = sys.argv[4].encode("utf-8").decode("unicode_escape")
    box = wait_for(pid, holds)
    box.queryEditableText().insertText(offset, text, len(text))
    print("done", flush=True)


if __name__ == "__main__":
    main()
