"""The Windows window's code list and labels as a Windows user sees them: a horizontal scroll bar
that reaches the end of the widest line, by its arrows, its track, its thumb and the caret; the
selection in the system's highlight colours while the list has the focus; and labels that leave
the captions beside them whole where a substitute for MS Sans Serif is wider.

CodeListAndLabelChecks is a part of window_test.py's WindowTest: it drives the window with the
test's program, probe, keyboard and screenshots (start, probe, keys, xdo, text, controls,
window, focus_on, screenshot, until).
"""

import contextlib
import os
import subprocess
import tempfile

# Lines cut at the right edge of the list: "Marker ( -58.49750 -34.59875 HitoDelCaminoReal1 2 )".
LONG_LINES = (("Edit1", "-58.5"), ("Edit2", "-34.6"), ("Edit3", "-58.49"), ("Edit4", "-34.595"),
              ("Edit6", "HitoDelCaminoReal"))
HORIZONTAL_PAGE_FRACTION = 3  # a page of the horizontal bar: a third of the width in view
# The captions beside the value labels, and their value labels.
CAPTIONS = (("Label8", "Label17"), ("Label12", "Label14"), ("Label11", "Label13"))


class ScrollBar:
    """A scroll bar as the probe reads it: range, page, position, and place on the screen."""

    def __init__(self, fields):
        (self.min, self.max, self.page, self.position, self.left, self.top, self.width,
         self.height) = map(int, fields)

    @property
    def last_position(self):
        return self.max - self.page + 1

    def point(self, x):
        """A point on the bar, `x` pixels from its left end, half way down."""
        return str(self.left + x), str(self.top + self.height // 2)

    def thumb_middle(self):
        arrow = self.height  # the arrows are square
        track = self.width - 2 * arrow
        thumb = track * self.page // (self.max - self.min + 1)
        start = (track - thumb) * (self.position - self.min) // (self.last_position - self.min)
        return arrow + start + thumb // 2


class CodeListAndLabelChecks:
    # The code list's view, the system's colours, and typing the long lines in.

    def view(self):
        answer = {}
        for line in self.probe.ask("view Memo1").decode("utf-8").splitlines():
            name, *fields = line.split(" ")
            answer[name] = ScrollBar(fields) if len(fields) > 1 else int(fields[0])
        return answer

    def system_colours(self):
        return {name: tuple(map(int, rgb)) for name, *rgb in
                (line.split(" ") for line in
                 self.probe.ask("colours").decode("utf-8").splitlines())}

    def calculate(self, fields):
        """Puts the texts in the fields, as a paste would, and clicks Calcular."""
        for field, text in fields:
            self.probe.ask(f"set {field} {text}")
        self.keys("alt+c")
        self.until(lambda: self.text("Label14") != "", "Calcular")
        self.assertEqual(self.probe.ask("idle"), b"idle\n")

    def colours_of(self, control, inset):
        """The colours shown inside a control, `inset` pixels in from its edges."""
        left, top = map(int, self.window()["client-origin"].split())
        x, y, width, height = self.controls()[control]["in_window"]
        place = f"{width - 2 * inset}x{height - 2 * inset}+{left + x + inset}+{top + y + inset}"
        rgb = subprocess.run(["import", "-window", "root", "-crop", place, "+repage", "-depth",
                              "8", "rgb:-"], capture_output=True, check=True).stdout
        return {rgb[i:i + 3] for i in range(0, len(rgb), 3)}

    def click(self, bar, x):
        self.xdo("mousemove", *bar.point(x), "click", "1")

    def until_scrolled(self, position, what):
        """Waits for the bar at `position`, and the view scrolled as far."""
        self.until(lambda: self.view()["horizontal"].position == position, what)
        self.assertEqual(self.view()["offset"], position, f"the view after {what}")

    # The checks.

    def test_code_lists_horizontal_bar_reaches_the_end_of_the_widest_line(self):
        self.start()
        self.calculate(LONG_LINES)
        view = self.view()
        bar, character = view["horizontal"], view["average-character"]
        # The lines run on beyond the edge, and the bar's range to their end.
        self.assertGreater(view["widest-line-end"], view["width"])
        self.assertEqual((bar.min, bar.page, bar.position), (0, view["width"], 0))
        self.assertGreaterEqual(bar.max, view["widest-line-end"])
        self.assertEqual(self.controls()["Memo1"]["bars"][0], "a")
        arrow, page = character, max(character, bar.page // HORIZONTAL_PAGE_FRACTION //
                                     character * character)
        self.click(bar, bar.width - bar.height // 2)  # the right arrow
        self.until_scrolled(arrow, "the right arrow")
        self.click(bar, bar.width - bar.height - 2)  # the track, right of the thumb
        self.until_scrolled(min(arrow + page, bar.last_position), "a click on the track")
        # The thumb dragged a little past either end of the bar goes as far as it can (too far
        # off the bar, it goes back to where it was taken from).
        for beyond, position in ((-10, 0), (bar.width + 10, bar.last_position)):
            bar = self.view()["horizontal"]
            self.xdo("mousemove", *bar.point(bar.thumb_middle()), "mousedown", "1")
            self.xdo("mousemove", *bar.point(beyond), "mouseup", "1")
            self.until_scrolled(position, f"the thumb dragged to {position}")
        view = self.view()
        self.assertLessEqual(view["widest-line-end"], view["width"], "the lines' end in view")
        self.click(bar, bar.height // 2)  # the left arrow
        self.until_scrolled(bar.last_position - arrow, "the left arrow")
        # The caret taken to the start and to the end of a line scrolls the bar with the view.
        self.focus_on("Memo1")
        self.keys("ctrl+Home")
        self.until_scrolled(0, "Ctrl+Home")
        self.keys("End")
        self.until(lambda: self.view()["offset"] > 0, "End")
        view = self.view()
        bar = view["horizontal"]
        self.assertEqual(bar.position, view["offset"])
        self.assertLessEqual(bar.position, bar.last_position)
        self.assertLessEqual(view["widest-line-end"], view["width"], "the line's end in view")

    def test_code_lists_selection_in_the_highlight_colours_while_it_has_the_focus(self):
        self.start()
        self.calculate(LONG_LINES)
        colours = {name: bytes(rgb) for name, rgb in self.system_colours().items()}
        self.assertNotEqual(colours["highlight"], colours["window"])
        self.keys("alt+o")  # Copiar código: the list selected, with the focus
        self.until(lambda: self.focus() == "Memo1", "Copiar código")
        self.assertEqual(self.probe.ask("idle"), b"idle\n")
        shown = self.colours_of("Memo1", 3)
        self.assertTrue(colours["highlight"] in shown, "the highlight colour")
        self.assertTrue(colours["highlight-text"] in shown, "the highlighted text's colour")
        # Elsewhere, the list keeps its selection and shows it as the system's box does: not.
        self.keys("Tab")
        self.until(lambda: self.focus() == "Edit1", "the focus to leave the list")
        self.assertEqual(self.probe.ask("idle"), b"idle\n")
        shown = self.colours_of("Memo1", 3)
        self.assertFalse(colours["highlight"] in shown, "the highlight colour without the focus")
        self.assertTrue(colours["window-text"] in shown, "the text's colour")

    @contextlib.contextmanager
    def without_windows_fonts(self):
        """The prefix's Windows fonts (wine's .fon files, MS Sans Serif among them) moved away,
        as in a new prefix, while a program started now loads its fonts."""
        fonts = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "Fonts")
        aside = tempfile.mkdtemp(dir=os.environ["WINEPREFIX"])
        moved = [name for name in os.listdir(fonts) if name.lower().endswith(".fon")]
        try:
            for name in moved:
                os.rename(os.path.join(fonts, name), os.path.join(aside, name))
            yield
        finally:
            for name in moved:
                os.rename(os.path.join(aside, name), os.path.join(fonts, name))
            os.rmdir(aside)

    def captions_alone(self):
        """A screenshot with the value labels hidden: the captions as nothing covers them."""
        for _, value in CAPTIONS:
            self.probe.ask(f"hide {value}")
        try:
            return self.screenshot("substitute-font-captions-alone")
        finally:
            for _, value in CAPTIONS:
                self.probe.ask(f"show {value}")

    def assert_captions_whole(self, alone, state):
        """Every pixel of a caption's text that is dark with nothing over it is as dark with the
        value labels shown: a value label draws its text alone. Returns the screenshot."""
        shown = self.screenshot(f"substitute-font-{state}")
        controls = self.controls()
        for caption, value in CAPTIONS:
            left, top, width, height = controls[caption]["in_window"]
            wiped = [(x, y) for y in range(top, top + height) for x in range(left, left + width)
                     if alone.grey[y * alone.width + x] < 100 <= shown.grey[y * shown.width + x]]
            self.assertEqual(wiped, [], f"{caption}'s text wiped out beside {value}, {state}")
        return shown

    def test_labels_leave_the_captions_beside_them_whole_in_a_wider_substitute_font(self):
        if "WINEPREFIX" not in os.environ:
            self.skipTest("no WINEPREFIX: the prefix's fonts cannot be moved away")
        with self.without_windows_fonts():
            self.start()
        controls = self.controls()
        # The substitute is wider: a caption runs on under its value label.
        for caption, value in CAPTIONS[1:]:
            caption_left, _, caption_width, _ = controls[caption]["place"]
            self.assertGreater(caption_left + caption_width, controls[value]["place"][0])
        alone = self.captions_alone()
        at_start = self.assert_captions_whole(alone, "values-empty")
        self.calculate(LONG_LINES)
        self.assert_captions_whole(alone, "values-shown")
        # Emptied, the value labels leave their places as they were at the start: the window
        # draws them again, the old texts gone.
        controls = self.controls()
        self.keys("alt+l")
        self.until(lambda: self.text("Label14") == "", "Limpiar Todo")
        cleared = self.screenshot("substitute-font-values-emptied")
        for value in (value for _, value in CAPTIONS):
            left, top, width, height = controls[value]["in_window"]
            changed = [(x, y) for y in range(top, top + height) for x in range(left, left + width)
                       if at_start.grey[y * at_start.width + x] !=
                       cleared.grey[y * cleared.width + x]]
            self.assertEqual(changed, [], f"{value}'s place after Limpiar Todo")
