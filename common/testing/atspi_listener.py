#!/usr/bin/python3
"""Listens to the AT-SPI registry as a screen reader does and prints every
text change it hears, one line each, tab-separated: the event type, the
text inserted or removed, the role of the object and the object's whole
text as read back from it. Prints "ready" once it is listening; ends when
its standard input closes or after the seconds given (30 by default)."""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402


def whole_text(source):
    try:
        text = source.queryText()
        return text.getText(0, -1)
    except Exception as error:  # the object may be gone already
        return "<%s>" % type(error).__name__


def on_text_changed(event):
    fields = [event.type, str(event.any_data), event.source.getRoleName(), whole_text(event.source)]
    print("\t".join(f.replace("\t", " ").replace("\n", "\\n") for f in fields), flush=True)


def stop(*_):
    pyatspi.Registry.stop()
    return False


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    GLib.timeout_add_seconds(seconds, stop)
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.IN | GLib.IOCondition.HUP, stop)
    print("ready", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
