#!/usr/bin/python3
# A GTK 3 window with a one-line field and a text view, typed into through
# the desktop's input method; the test drives it over standard input, one
# command a line, and reads one answer a line:
#   focus FIELD           -> "ok" once the field has the keyboard focus
#   text FIELD            -> "text HEX" (the field's text in UTF-8, hex)
#   preedit FIELD         -> "text HEX" (what the field shows of the input
#                            method's pre-edit, the same way)
#   clear                 -> "ok" (every field emptied)
#   stall MS LENGTH       -> "ok"; once the focused field holds LENGTH
#                            characters, the program stops for MS ms, as a
#                            busy application does
#   open                  -> "ready XID" once a second window is shown
#   close                 -> "ok" once the first window is gone
#   quit
# FIELD is "entry" or "view" in the first window, "entry2" or "view2" in
# the second one. It answers "ready XID" with its X window once it is shown.

import sys
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import GLib, Gtk, GdkX11  # noqa: E402


class Window:
    def __init__(self, client, suffix):
        self.window = Gtk.Window(title="yavo-gtk-client")
        self.window.set_default_size(600, 300)
        box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=4)
        self.entry = Gtk.Entry()
        self.view = Gtk.TextView()
        box.pack_start(self.entry, False, False, 0)
        box.pack_start(self.view, True, True, 0)
        self.window.add(box)
        self.window.connect("map-event", self.on_mapped, client)
        self.entry.connect("preedit-changed", client.on_preedit, "entry" + suffix)
        self.view.connect("preedit-changed", client.on_preedit, "view" + suffix)
        self.entry.connect("changed", client.on_changed)
        self.view.get_buffer().connect("changed", client.on_changed)
        self.window.show_all()

    def on_mapped(self, widget, event, client):
        client.answer("ready %d" % self.window.get_window().get_xid())
        return False


class Client:
    def __init__(self):
        self.stall = None
        self.preedits = {}
        self.windows = [Window(self, "")]
        GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                          GLib.IOCondition.IN | GLib.IOCondition.HUP, self.on_command)

    def field(self, name):
        window = self.windows[1] if name.endswith("2") else self.windows[0]
        if window is None:
            return None
        return window.entry if name.startswith("entry") else window.view

    def text(self, name):
        widget = self.field(name)
        if widget is None:
            return ""
        if isinstance(widget, Gtk.Entry):
            return widget.get_text()
        buffer = widget.get_buffer()
        return buffer.get_text(buffer.get_start_iter(), buffer.get_end_iter(), True)

    def answer(self, line):
        sys.stdout.write(line + "\n")
        sys.stdout.flush()

    def on_preedit(self, widget, preedit, name):
        self.preedits[name] = preedit

    def on_changed(self, *args):
        if self.stall is None:
            return
        msecs, length = self.stall
        focused = None
        for window in self.windows:
            if window is not None and window.window.get_focus() is not None and window.window.is_active():
                focused = window.window.get_focus()
        if focused is None:
            return
        if isinstance(focused, Gtk.Entry):
            now = focused.get_text()
        else:
            buffer = focused.get_buffer()
            now = buffer.get_text(buffer.get_start_iter(), buffer.get_end_iter(), True)
        if len(now) >= length:
            self.stall = None
            time.sleep(msecs / 1000.0)

    def on_command(self, channel, condition):
        line = sys.stdin.readline()
        if not line:
            Gtk.main_quit()
            return False
        words = line.split()
        if not words:
            return True
        command = words[0]
        if command == "focus":
            widget = self.field(words[1])
            if widget is None:
                self.answer("error no field " + words[1])
            else:
                widget.grab_focus()
                self.answer("ok")
        elif command == "text":
            self.answer("text " + self.text(words[1]).encode("utf-8").hex())
        elif command == "preedit":
            self.answer("text " + self.preedits.get(words[1], "").encode("utf-8").hex())
        elif command == "clear":
            for window in self.windows:
                if window is not None:
                    window.entry.set_text("")
                    window.view.get_buffer().set_text("")
            self.answer("ok")
        elif command == "stall":
            self.stall = (int(words[1]), int(words[2]))
            self.answer("ok")
        elif command == "open":
            if len(self.windows) > 1:
                self.answer("error a second window is open")
            else:
                self.windows.append(Window(self, "2"))
        elif command == "close":
            if self.windows[0] is not None:
                self.windows[0].window.destroy()
                self.windows[0] = None
            self.answer("ok")
        elif command == "quit":
            Gtk.main_quit()
            return False
        else:
            self.answer("error unknown command " + command)
        return True


if __name__ == "__main__":
    Client()
    Gtk.main()
