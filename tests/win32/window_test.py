#!/usr/bin/env python3
"""The Windows window as a person uses it: started under wine on a virtual X server of its own,
typed into with xdotool, and read from inside Windows by window_probe.exe (the X11 clipboard may
show wine's CR LF as LF). Its tests: the window scenarios that every window runs
(window_scenarios.py, from tests/window/scenarios.json), and what is this window's own: its
place and controls as laid out, its looks beside the reference window's, a start maximised or
minimised.

    window_test.py RUMBALIS_EXE WINDOW_PROBE_EXE RUMBALIS_CLI UNIT7_UI REFERENCE_FOLDER SCREENSHOTS

REFERENCE_FOLDER holds the screenshots of the reference window (web/tests/reference); the
window's own are kept in SCREENSHOTS.

WINEPREFIX names a prefix whose wine server runs, with wine drawing the windows' frames itself
(tests/platforms/wine_server.sh start). Exits with 77 (skipped) when Xvfb, xdotool or
ImageMagick is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # no __pycache__ of the modules below in the source tree
from code_list_and_labels import CodeListAndLabelChecks  # noqa: E402
import window_scenarios  # noqa: E402

WINE = "/usr/lib/wine/wine64"
PROGRAM, PROBE, CLI, LAYOUT, REFERENCES, SCREENSHOTS = (sys.argv[1:7] + [None] * 6)[:6]
WORKED_EXAMPLE = (("Edit1", "-58.5"), ("Edit2", "-34.6"), ("Edit3", "-58.49"),
                  ("Edit4", "-34.595"), ("Edit6", "Hito"))


def until(condition, what, seconds=30):
    """Polls `condition` until it gives a true value, which it returns."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)


def cli_lines(*arguments):
    """What rumbalis-cli prints for a segment, its lines ended as on the clipboard."""
    return subprocess.run([CLI, "--crlf", "--", *arguments], capture_output=True,
                          check=True).stdout


class Picture:
    """A screenshot in grey levels (the luma of its red, green and blue)."""

    def __init__(self, command, width, height):
        rgb = subprocess.run(command + ["-depth", "8", "rgb:-"], capture_output=True,
                             check=True).stdout
        self.width, self.height = width, height
        self.grey = bytes((rgb[i] * 299 + rgb[i + 1] * 587 + rgb[i + 2] * 114) // 1000
                          for i in range(0, len(rgb), 3))

    @classmethod
    def of_file(cls, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, check=True).stdout.split()
        return cls(["convert", path], int(size[0]), int(size[1]))

    def ink(self, left, top, width, height):
        """The box of the dark pixels (text) in a region: left, top, right, bottom; or None."""
        box = None
        for row in range(max(0, top), min(self.height, top + height)):
            line = self.grey[row * self.width:(row + 1) * self.width]
            columns = [c for c in range(max(0, left), min(self.width, left + width))
                       if line[c] < 100]
            if not columns:
                continue
            if box is None:
                box = [columns[0], row, columns[-1], row]
            box = [min(box[0], columns[0]), box[1], max(box[2], columns[-1]), row]
        return box


class Probe:
    """window_probe.exe, started once: a command a line, each answer its length then its bytes."""

    def __init__(self):
        self.process = subprocess.Popen([WINE, PROBE], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def ask(self, command):
        self.process.stdin.write(command.encode("utf-8") + b"\n")
        self.process.stdin.flush()
        length = int(self.process.stdout.readline())
        return self.process.stdout.read(length)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


class WindowTest(CodeListAndLabelChecks, unittest.TestCase):
    until = staticmethod(until)

    @classmethod
    def setUpClass(cls):
        cls.display = f":{100 + os.getpid() % 800}"
        cls.xvfb = subprocess.Popen(["Xvfb", cls.display, "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = cls.display
        until(lambda: subprocess.run(["xdotool", "getdisplaygeometry"],
                                     capture_output=True).returncode == 0, "Xvfb")
        cls.keyboard_order = [stop.text for stop in
                              ElementTree.parse(LAYOUT).getroot().iter("tabstop")]
        cls.folder = tempfile.mkdtemp()
        os.makedirs(SCREENSHOTS, exist_ok=True)
        cls.probe = Probe()

    @classmethod
    def tearDownClass(cls):
        cls.probe.close()
        cls.xvfb.kill()
        cls.xvfb.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    # The program and its window.

    def start(self, name="Rumbalis.exe", show=None):
        """Starts the program from a file of that name; returns when it waits for input. Its
        window, active, has the keyboard: xdotool's keys go to it."""
        program = os.path.join(self.folder, name)
        shutil.copyfile(PROGRAM, program)
        # start passes the show command on, as a shortcut or the Run box does.
        command = [WINE, "start", "/wait"] + ([show] if show else []) + ["/unix", program]
        self.program = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(self.close)
        until(lambda: b"caption" in self.probe.ask("window"), "the window")
        self.assertEqual(self.probe.ask("idle"), b"idle\n")

    def close(self):
        """Closes the window with Alt+F4 where it has the keyboard (otherwise as its close box
        does); the program ends with status 0."""
        if self.program.poll() is None:
            window = self.window()
            if window.get("active") == "1" and window.get("enabled") == "1":
                self.keys("alt+F4")
            else:
                self.probe.ask("close")
            try:
                self.assertEqual(self.program.wait(timeout=60), 0, "exit status")
            except subprocess.TimeoutExpired:
                self.program.kill()
                raise
        until(lambda: self.probe.ask("window") == b"failed\n", "the window to be gone")

    def window(self):
        """The window's place, state and focus; empty while there is no window."""
        return dict(line.split(" ", 1) for line in
                    self.probe.ask("window").decode("utf-8").splitlines() if " " in line)

    def controls(self):
        """Each control's fields: places, scroll bars, selection, text."""
        rows = {}
        for line in self.probe.ask("controls").decode("utf-8").splitlines():
            name, in_parent, in_window, bars, selection, text = line.split("\t")
            rows[name] = {"place": tuple(map(int, in_parent.split())),
                          "in_window": tuple(map(int, in_window.split())), "bars": bars,
                          "selection": selection, "text": text}
        return rows

    def text(self, name):
        return self.controls()[name]["text"]

    def list_bytes(self):
        return self.probe.ask("text Memo1")

    def focus(self):
        return self.window()["focus"]

    # The keyboard, as a person uses it.

    def xdo(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True)

    def keys(self, *names):
        self.xdo("key", *names)  # xdotool's 12 ms between keys

    def focus_on(self, name):
        """Tabs round to the control, the shorter way (Shift+Tab when that is shorter)."""
        order = self.keyboard_order
        here = self.focus()
        if here == name:
            return
        if here not in order:
            self.fail(f"the focus is on {here}, outside the keyboard order")
        forward = (order.index(name) - order.index(here)) % len(order)
        key, count = ("Tab", forward) if forward <= len(order) // 2 else \
            ("shift+Tab", len(order) - forward)
        self.keys(*[key] * count)
        until(lambda: self.focus() == name, f"{key} to {name}")

    def type_into(self, field, text):
        """Tabs to the field, which selects its text, and types over it."""
        self.focus_on(field)
        self.xdo("type", "--", text)
        until(lambda: self.text(field) == text, f"{text!r} in {field}")

    def paste_into(self, field, text):
        """Sets the field's text as a paste would, for texts that no keyboard here types."""
        self.probe.ask(f"set {field} {text}")
        until(lambda: self.text(field) == text, f"{text!r} in {field}")

    def type_segment(self, fields):
        for field, text in fields:
            self.type_into(field, text)

    # The tests.

    def test_opens_at_its_place_with_every_control_as_laid_out(self):
        self.start()
        window = self.window()
        self.assertEqual(window["outer"], "259 140 555 428")
        self.assertEqual(window["client"], "547 401")
        self.assertEqual(window["focus"], "Button1")
        controls = self.controls()
        layout = ElementTree.parse(LAYOUT).getroot()
        for widget in layout.iter("widget"):
            name = widget.get("name")
            if name == "Form1" or name in ("Label13", "Label14", "Label17"):
                continue  # the value labels are empty, and as narrow as that
            rect = widget.find("./property[@name='geometry']/rect")
            designed = tuple(int(rect.findtext(key)) for key in ("x", "y", "width", "height"))
            # Labels fit their text: in MS Sans Serif, the size they were laid out at.
            self.assertEqual(controls[name]["place"], designed, name)
        for name in ("Edit1", "Edit2", "Edit3", "Edit4", "Edit6"):
            self.assertEqual(controls[name]["text"], name)
        for name in ("Label13", "Label14", "Label17"):
            self.assertEqual(controls[name]["text"], "")
        self.assertEqual(self.list_bytes(), b"Memo1\r\n")
        self.assertEqual(controls["Memo1"]["bars"], "gg")  # both shown, nothing to scroll

    def screenshot(self, name):
        """The window's client area on the screen, kept in the build to look at."""
        window = self.window()
        width, height = map(int, window["client"].split())
        left, top = map(int, window["client-origin"].split())
        subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)  # no hover
        self.probe.ask("idle")
        place = f"{width}x{height}+{left}+{top}"
        kept = os.path.join(SCREENSHOTS, f"windows-{name}.png")
        subprocess.run(["import", "-window", "root", "-crop", place, "+repage", kept], check=True)
        return Picture(["convert", kept], width, height)

    def assert_drawn_as_the_reference(self, name):
        """Each control's text where the reference window (the Qt window, in FreeSans) has it.
        The window draws MS Sans Serif, whose glyphs are a little narrower or wider than the
        reference's and whose descenders reach lower: the text starts within 2 pixels of the
        reference's (and a pixel more for each blank in front of a value) and ends within 6."""
        shown = self.screenshot(name)
        reference = Picture.of_file(os.path.join(REFERENCES, f"window-{name}.png"))
        self.assertEqual((shown.width, shown.height), (reference.width, reference.height))
        for control, fields in self.controls().items():
            left, top, width, height = fields["in_window"]
            leading_blanks = len(fields["text"]) - len(fields["text"].lstrip(" "))
            if control == "GroupBox1":
                region = (left + 2, top, width - 4, 14)  # its caption
            elif control == "Memo1":
                region = (left + 3, top + 3, width - 6, 13)  # its first line: the lines' height
                # is the font's, 13 pixels in MS Sans Serif, less in the reference's font
            else:
                inset = -1 if control.startswith("Label") else 3 if control == "Memo1" else 2
                region = (left + inset, top + inset, width - 2 * inset, height - 2 * inset)
            ours, theirs = shown.ink(*region), reference.ink(*region)
            with self.subTest(picture=name, control=control):
                self.assertEqual(ours is None, theirs is None, "text in one and not the other")
                if ours is None:
                    continue
                # A value's blanks in front are a little wider in one font than the other.
                slack = {"left": 2 + leading_blanks, "top": 2, "right": 6, "bottom": 6}
                for side, (a, b) in zip(("left", "top", "right", "bottom"), zip(ours, theirs)):
                    self.assertLessEqual(abs(a - b), slack[side],
                                         f"the text's {side} edge: {a} here, {b} in the "
                                         "reference")

    def test_drawn_as_the_reference_window(self):
        self.start()
        self.assert_drawn_as_the_reference("start")
        self.type_segment(WORKED_EXAMPLE)
        self.focus_on("Button1")
        self.keys("space")
        until(lambda: self.text("Label13") == "63.4", "Calcular")
        self.assert_drawn_as_the_reference("worked-example")

    def test_started_maximised_or_minimised(self):
        for show, state in (("/max", "maximised"), ("/min", "minimised")):
            with self.subTest(show=show):
                self.start(show=show)
                until(lambda: self.window()["state"] == state, f"a {state} window")
                self.assertEqual(self.text("Edit1"), "Edit1")
                self.doCleanups()


window_scenarios.add_scenario_tests(WindowTest, cli_lines)


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool", "import", "convert") if not shutil.which(tool)]
    if missing:
        print(f"skipped: the window tests need {', '.join(missing)}")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]], verbosity=2)
