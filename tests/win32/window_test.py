#!/usr/bin/env python3
"""The Windows window as a person uses it: started under wine on a virtual X server, typed into
with xdotool, read from inside Windows by window_probe.exe (the X11 clipboard may show wine's CR
LF as LF).

    window_test.py RUMBALIS_EXE WINDOW_PROBE_EXE RUMBALIS_CLI

WINEPREFIX names a prefix whose wine server runs (tests/platforms/wine_server.sh). Skips (exit
77) when Xvfb or xdotool is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

WINE = "/usr/lib/wine/wine64"
PROGRAM, PROBE, CLI = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)


def wait_for(condition, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"gave up waiting for {what}")


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = f":{100 + os.getpid() % 800}"
        cls.xvfb = subprocess.Popen(["Xvfb", cls.display, "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = cls.display
        wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"],
                                        capture_output=True).returncode == 0, "Xvfb")
        cls.folder = tempfile.mkdtemp()

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.kill()
        cls.xvfb.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def start(self, name="rumbalis.exe", show=None):
        program = os.path.join(self.folder, name)
        shutil.copyfile(PROGRAM, program)
        command = [WINE, "start", "/wait"] + ([show] if show else []) + ["/unix", program]
        self.window = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.addCleanup(self.close)
        wait_for(lambda: self.probe("window").startswith("caption"), "the window")
        # The newest of the program's X windows: an earlier test's may not be gone yet.
        self.x_window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Rumbalis 1.0"], capture_output=True,
            text=True).stdout.split(), "its X window")[-1]

    def close(self):
        if self.window.poll() is None:
            subprocess.run(["xdotool", "key", "--window", self.x_window, "alt+F4"])
            try:
                self.assertEqual(self.window.wait(timeout=10), 0, "exit status")
            except subprocess.TimeoutExpired:
                self.window.kill()
                raise

    def probe(self, *arguments, binary=False):
        result = subprocess.run([WINE, PROBE, *arguments], capture_output=True)
        return result.stdout if binary else result.stdout.decode("utf-8", "replace")

    def state(self):
        return dict(line.split(" ", 1) for line in self.probe("window").splitlines())

    def texts(self):
        return {row.split("\t")[0]: row.split("\t")[3] for row in self.probe("controls").splitlines()}

    def xdo(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True)

    def keys(self, *names):
        self.xdo("windowfocus", "--sync", self.x_window)
        self.xdo("key", "--delay", "40", *names)
        time.sleep(0.3)

    def type_into(self, field, text):
        """Tab to the field from where the focus is, which selects its text, and type over it."""
        wait_for(lambda: self.tab_to(field), f"the focus on {field}", 10)
        self.xdo("windowfocus", "--sync", self.x_window)
        self.xdo("type", "--delay", "20", "--", text)

    def tab_to(self, name):
        if self.state()["focus"] == name:
            return True
        self.keys("Tab")
        return False

    def worked_example(self):
        for field, text in (("Edit1", "-58.5"), ("Edit2", "-34.6"), ("Edit3", "-58.49"),
                            ("Edit4", "-34.595"), ("Edit6", "Hito")):
            self.type_into(field, text)

    def test_start_place_size_and_texts(self):
        self.start()
        state = self.state()
        self.assertEqual(state["outer"], "259 140 555 428")
        self.assertEqual(state["client"], "547 401")
        self.assertEqual(state["focus"], "Button1")
        texts = self.texts()
        for name in ("Edit1", "Edit2", "Edit3", "Edit4", "Edit6"):
            self.assertEqual(texts[name], name)
        self.assertEqual(self.probe("text", "Memo1"), "Memo1\r\n")
        for name in ("Label13", "Label14", "Label17"):
            self.assertEqual(texts[name], "")

    def test_keyboard_order_both_ways(self):
        self.start()
        order = ["Button1", "Button2", "Memo1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit6",
                 "Button3", "Button4", "Button1"]
        for expected in order[1:]:
            self.keys("Tab")
            self.assertEqual(self.state()["focus"], expected)
        for expected in reversed(order[:-1]):
            self.keys("shift+Tab")
            self.assertEqual(self.state()["focus"], expected)

    def test_worked_example_and_clipboard_bytes(self):
        self.start()
        self.worked_example()
        self.keys("alt+c")  # from Edit6: the focus stays there
        texts = self.texts()
        self.assertEqual((texts["Label17"], texts["Label14"], texts["Label13"]),
                         ("   1.1", "     4", "63.4"))
        expected = subprocess.run([CLI, "--crlf", "--", "-58.5", "-34.6", "-58.49", "-34.595",
                                   "Hito"], capture_output=True, check=True).stdout
        self.assertEqual(self.probe("text", "Memo1", binary=True), expected)
        self.assertEqual(self.state()["focus"], "Edit6")
        self.keys("alt+o")  # Copy code: the one command that moves the focus
        self.assertEqual(self.state()["focus"], "Memo1")
        self.assertEqual(self.probe("clipboard", binary=True), expected)

    def test_next_segment_and_clear_all_by_their_keys(self):
        self.start()
        self.worked_example()
        self.keys("alt+c", "alt+x")
        texts = self.texts()
        self.assertEqual([texts[n] for n in ("Edit1", "Edit2", "Edit3", "Edit4", "Edit6")],
                         ["-58.49", "-34.595", "", "", ""])
        self.assertEqual(self.probe("text", "Memo1"), "")
        self.assertEqual(texts["Label17"], "   1.1")  # the previous results stay
        self.keys("alt+l")
        texts = self.texts()
        self.assertEqual({texts[n] for n in ("Edit1", "Edit2", "Label13", "Label14", "Label17")},
                         {""})
        self.assertEqual(self.state()["focus"], "Edit6")
        self.keys("ctrl+z")  # nothing for Undo to bring back
        self.assertEqual(self.texts()["Edit6"], "")

    def test_return_and_space_on_a_focused_button(self):
        self.start()
        self.keys("Return")  # Calcular, with the fields still reading their names
        self.assertEqual(self.texts()["Label13"], "180.0")
        self.assertEqual(self.probe("text", "Memo1"), "")
        self.keys("Tab", "space")  # Limpiar Todo
        self.assertEqual(self.texts()["Edit1"], "")
        self.assertEqual(self.state()["focus"], "Button2")

    def test_error_box_bears_the_application_title(self):
        self.start("my.seg.tool.exe")
        self.type_into("Edit2", "0")
        self.type_into("Edit4", "1e307")
        self.keys("alt+c")
        box = wait_for(lambda: (lambda b: b if b != "none\n" else None)(self.probe("error-box")),
                       "the error box")
        self.assertIn("title my\n", box)
        self.assertIn("Floating point overflow.", box)
        self.assertIn("icon stop", box)
        self.assertEqual(self.state()["enabled"], "0")  # modal
        self.keys("Return")
        wait_for(lambda: self.probe("error-box") == "none\n", "the box to close")
        self.assertEqual(self.state()["focus"], "Edit4")  # back where it was
        self.assertEqual(self.probe("text", "Memo1"), "")

    def test_the_longest_list_in_the_control(self):
        self.start()
        for field, text in (("Edit1", "0"), ("Edit2", "0"), ("Edit3", "0"), ("Edit4", "360"),
                            ("Edit6", "P")):
            self.type_into(field, text)
        self.keys("alt+c", "alt+o")
        expected = subprocess.run([CLI, "--crlf", "0", "0", "0", "360", "P"],
                                  capture_output=True, check=True).stdout
        self.assertEqual(expected.count(b"\r\n"), 159999)
        self.assertEqual(self.probe("clipboard", binary=True), expected)

    def test_started_maximised(self):
        self.start(show="/max")
        self.assertEqual(wait_for(lambda: self.state()["state"] == "maximised" or None,
                                  "the maximised window"), True)
        self.assertEqual(self.texts()["Edit1"], "Edit1")


if __name__ == "__main__":
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: the window tests need Xvfb and xdotool")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]], verbosity=2)
