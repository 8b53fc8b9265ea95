#!/usr/bin/env python3
"""What Windows' screen readers learn of the Windows window, read from inside Windows by
window_probe.exe ("accessible", "accessible-box"): the names that the system's accessibility
layer gives the controls, and, where wine's layer cannot answer as Windows' does, the window
texts that Windows' screen readers read themselves. The names expected are the layout's
(window/layout/model.py); the window is started and driven as window_test.py does.

    accessibility_test.py RUMBALIS_EXE WINDOW_PROBE_EXE RUMBALIS_CLI UNIT7_UI REFERENCE_FOLDER
                          SCREENSHOTS

Wine's layer (oleacc) answers like Windows' for an edit field, whose name it takes from the
static text just before it among its siblings, shown or hidden, and for a control named by its
own text (a button, a static text, the message box's text); it gives no role but the generic
"client" (10) for a button, a static text or the message box, which Windows' layer calls push
button (43), static text (41) and dialog (18): the tests check instead that they are the
system's controls of those kinds. Windows' layer names the code list's editor by its whole
text, as wine's does; NVDA names a Scintilla editor by the window text that the system
keeps for it, apart from its lines.
"""

import os
import shutil
import sys
import unittest

import window_test  # the window started and driven, and the probe (same arguments)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "window", "layout"))

import model  # noqa: E402

ROLE_CLIENT, ROLE_TEXT, ROLE_PUSH_BUTTON = 10, 42, 43


class AccessibilityTest(window_test.WindowTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        layout = window_test.LAYOUT
        cls.window_model = model.read(layout, os.path.join(os.path.dirname(layout),
                                                           "controls.json"))

    def views(self, command="accessible"):
        """The probe's lines: the first field names the window, the rest as
        screen_reader_view.h says."""
        keys = ("name", "role", "class", "kind", "kept", "shown", "before", "after")
        rows = []
        for line in self.probe.ask(command).decode("utf-8").splitlines():
            if "\t" in line:
                which, *fields = line.split("\t")
                rows.append((which, dict(zip(keys, fields))))
        return rows

    def test_each_field_is_named_by_its_caption_and_group(self):
        self.start()
        views = dict(self.views())
        for name in self.window_model.fields:
            expected = self.window_model.control(name).accessible_name
            with self.subTest(field=name):
                self.assertEqual((views[name]["name"], int(views[name]["role"])),
                                 (expected, ROLE_TEXT))
                # What gives it: a hidden static text just before it. The caption drawn is
                # another static, whose text stays the layout's.
                self.assertEqual(views[name]["before"], f"hidden:{expected}")
        self.assertEqual(views["Label3"]["kept"], "Longitud")

    def test_each_button_by_its_caption_without_the_access_key_mark(self):
        self.start()
        views = dict(self.views())
        for name in self.window_model.buttons:
            with self.subTest(button=name):
                self.assertEqual(views[name]["name"],
                                 self.window_model.control(name).accessible_name)
                # Wine's layer gives the generic role; the control is the system's push button,
                # which Windows' layer calls one.
                self.assertIn(int(views[name]["role"]), (ROLE_CLIENT, ROLE_PUSH_BUTTON))
                self.assertEqual((views[name]["class"], views[name]["kind"]),
                                 ("Button", "push button"))

    def test_each_value_label_read_between_its_caption_and_its_unit(self):
        # A static text is named by its own text, the value: its caption stands just before it
        # and its unit just after, where a screen reader reads them in turn.
        self.start()
        self.keys("alt+c")
        window_test.until(lambda: self.text("Label13") == "180.0", "Calcular")
        views = dict(self.views())
        for name in self.window_model.value_labels:
            labels = self.window_model.captions[name]
            with self.subTest(label=name):
                self.assertEqual(views[name]["name"], self.text(name))
                self.assertEqual(views[name]["before"],
                                 "shown:" + self.window_model.control(labels["caption"]).text)
                if "unit" in labels:
                    self.assertEqual(views[name]["after"],
                                     "shown:" + self.window_model.control(labels["unit"]).text)

    def test_the_code_list_by_the_window_text_its_editor_keeps(self):
        self.start()
        views = dict(self.views())
        expected = self.window_model.control("Memo1").accessible_name
        editor = views["Memo1 editor"]
        # The accessibility layer's name is the lines themselves, on Windows as here.
        self.assertEqual(editor["name"], "Memo1\\r\\n")
        self.assertEqual((editor["kept"], views["Memo1"]["kept"]), (expected, expected))

    def test_the_error_box_is_the_systems_modal_dialog_with_its_text(self):
        self.start()
        self.type_segment((("Edit2", "0"), ("Edit4", "1e307")))
        self.keys("alt+c")
        views = window_test.until(lambda: (lambda rows: rows if any(
            v["class"] == "Static" and v["name"] == "Floating point overflow."
            for _, v in rows) else None)(self.views("accessible-box")), "the error box")
        which, box = views[0]
        self.assertEqual(which, "box")
        # The system's message box (a dialog to Windows' layer), titled with the application
        # title, with its text in a static text that screen readers read out as it opens: it is
        # in the foreground, and the window behind takes no input.
        title = self.probe.ask("taskbar").decode("utf-8").rstrip("\n")  # the application's
        self.assertEqual((box["class"], box["name"]), ("#32770", title))
        self.assertIn(("child", "Floating point overflow.", "shown"),
                      [(which, v["name"], v["shown"]) for which, v in views])
        self.assertIn(b"foreground 1\n", self.probe.ask("accessible-box"))
        self.assertEqual(self.window()["enabled"], "0")
        self.keys("Return")
        window_test.until(lambda: self.probe.ask("error-box") == b"none\n", "the box to close")


def load_tests(loader, tests, pattern):
    """This file's tests alone, not the window tests that its fixture comes with."""
    return unittest.TestSuite(AccessibilityTest(name) for name in vars(AccessibilityTest)
                              if name.startswith("test_"))


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print(f"skipped: the accessibility tests need {', '.join(missing)}")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]], verbosity=2)
