#!/usr/bin/env python3
"""The layout generator: its model of the window (window/layout/model.py), the checks it makes
once, and its renderers for the page, the Windows window and the shared tables, on small
layouts made here and on the window's own layout file.

    layout_test.py UNIT7_UI CONTROLS_JSON
"""

import copy
import json
import os
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window",
                                "layout"))

import keyboard  # noqa: E402
import model  # noqa: E402
import page  # noqa: E402
import tables  # noqa: E402
import win32  # noqa: E402

UNIT7_UI, CONTROLS_JSON = (sys.argv[1:3] + [None, None])[:2]


def widget(kind, name, rect, text=None, font=None, children="", text_property="text"):
    x, y, width, height = rect
    parts = [f'<widget class="{kind}" name="{name}">',
             f"<property name=\"geometry\"><rect><x>{x}</x><y>{y}</y><width>{width}</width>"
             f"<height>{height}</height></rect></property>"]
    if font:
        parts.append("<property name=\"font\"><font>" +
                     "".join(f"<{key}>true</{key}>" for key in font) + "</font></property>")
    if text is not None:
        if kind == "CodeList":
            parts.append("<property name=\"lines\"><stringlist>" +
                         "".join(f"<string>{line}</string>" for line in text) +
                         "</stringlist></property>")
        else:
            parts.append(f'<property name="{text_property}"><string>{text}</string></property>')
    return "".join(parts) + children + "</widget>"


def small_layout(tab_stops=("Button1", "Memo1", "Edit1"), extra="",
                 caption="C&amp;alcular &amp;&amp; más"):
    """A window of a group with a caption and a field, a bold and underlined value label, a code
    list of two lines and a button (of that caption)."""
    group = widget("QGroupBox", "GroupBox1", (8, 48, 200, 100), "Grupo", text_property="title",
                   children=widget("QLabel", "Label2", (4, 4, 40, 13), "Punto:", ["underline"]) +
                   widget("QLabel", "Label3", (4, 20, 40, 13), "Longitud") +
                   widget("QLineEdit", "Edit1", (50, 20, 60, 21), "Edit1"))
    controls = (widget("QLabel", "Label13", (10, 10, 5, 16), "", ["bold", "underline"]) +
                widget("QLabel", "Label11", (10, 30, 50, 13), "Dirección:") +
                widget("QPushButton", "Button1", (16, 312, 97, 25), caption) +
                widget("CodeList", "Memo1", (288, 56, 241, 321), ["Memo1", "Dos"]) + group + extra)
    stops = "".join(f"<tabstop>{name}</tabstop>" for name in tab_stops)
    return ElementTree.fromstring(
        '<ui version="4.0"><widget class="QWidget" name="Form1">'
        "<property name=\"geometry\"><rect><x>259</x><y>140</y><width>547</width>"
        "<height>401</height></rect></property>"
        "<property name=\"font\"><font><family>MS Sans Serif</family></font></property>"
        "<property name=\"outerSize\" stdset=\"0\"><size><width>555</width><height>428</height>"
        "</size></property>"
        "<property name=\"windowTitle\"><string>Ventana</string></property>"
        f"{controls}</widget><tabstops>{stops}</tabstops></ui>")


SMALL_ROLES = {
    "fonts": {"window pixels": 11, "bold pixels": 13, "stand-ins": {"MS Sans Serif": "FreeSans"}},
    "fields": [{"name": "Edit1", "role": "longitude", "caption": "Label3", "group": "Label2"}],
    "value labels": [{"name": "Label13", "role": "direction", "caption": "Label11"}],
    "buttons": [{"name": "Button1", "role": "Calculate"}],
    "code list": {"name": "Memo1", "caption": "Label11"},
    "code list scrolling": {"horizontal page fraction": 3},
}


def small_window(**changes):
    roles = copy.deepcopy(SMALL_ROLES)
    roles.update(changes)
    return model.build(small_layout(), roles)


class ModelTest(unittest.TestCase):
    def test_each_control_as_the_layout_has_it(self):
        window = small_window()
        button = window.control("Button1")
        self.assertEqual((button.kind, button.parent, button.place),
                         ("button", "", model.Rect(16, 312, 97, 25)))
        self.assertEqual((button.access_key, button.tab_order), ("a", 0))
        self.assertEqual(window.control("Edit1").parent, "GroupBox1")
        self.assertEqual(window.control("GroupBox1").text, "Grupo")
        self.assertIsNone(window.control("Label3").tab_order)
        self.assertEqual(window.tab_order, ["Button1", "Memo1", "Edit1"])
        self.assertEqual((window.font_pixels, window.bold_font_pixels), (11, 13))

    def test_a_start_text_of_lines_ends_each_line_with_a_line_feed(self):
        self.assertEqual(small_window().control("Memo1").text, "Memo1\nDos\n")

    def test_bold_and_underlined_both_kept(self):
        label = small_window().control("Label13")
        self.assertEqual((label.bold, label.underlined), (True, True))

    def test_a_caption_marks_its_access_key_once(self):
        self.assertEqual(model.caption_parts("C&alcular &&b &c"),
                         [("C", False), ("a", True)] + [(c, False) for c in "lcular &b c"])
        self.assertEqual(model.plain_caption("Pró&ximo Tramo"), "Próximo Tramo")

    def test_names_a_screen_reader_reads(self):
        window = small_window()
        self.assertEqual(window.control("Edit1").accessible_name, "Longitud, Punto")
        self.assertEqual(window.control("Label13").accessible_name, "Dirección")
        self.assertEqual(window.control("Button1").accessible_name, "Calcular & más")
        self.assertEqual(window.control("Label3").accessible_name, "")

    def test_the_names_in_both_languages(self):
        window = small_window()
        header, script = tables.form_names(window), tables.page_table_js(window)
        self.assertIn('{"Label13", "Direcci\\303\\263n"},', header)
        self.assertIn('{"Button1", "Calcular & m\\303\\241s"},', header)
        self.assertIn('kAccessibleNames = Object.freeze({"Label13": "Dirección", '
                      '"Button1": "Calcular & más", "Memo1": "Dirección", '
                      '"Edit1": "Longitud, Punto"});', script)

    def test_what_the_model_refuses(self):
        cases = {
            "the tab stop Nada is no control": (small_layout(("Button1", "Nada")), SMALL_ROLES),
            "the tab stop Label3 takes no focus": (small_layout(("Label3",)), SMALL_ROLES),
            "stands twice in the keyboard order": (small_layout(("Button1", "Button1")),
                                                   SMALL_ROLES),
            "two controls are named Label3": (
                small_layout(extra=widget("QLabel", "Label3", (1, 1, 1, 1), "x")), SMALL_ROLES),
            "no window has a QSlider": (
                small_layout(extra=widget("QSlider", "Slider1", (1, 1, 1, 1))), SMALL_ROLES),
            "field 'Edit9' is no field": (
                small_layout(), {**SMALL_ROLES, "fields": [{"name": "Edit9"}]}),
            "does not list the buttons Button2": (
                small_layout(extra=widget("QPushButton", "Button2", (1, 1, 1, 1), "&amp;Otro")),
                SMALL_ROLES),
            "the caption of Edit1, 'Edit1', is no label": (
                small_layout(), {**SMALL_ROLES, "fields": [{"name": "Edit1", "caption": "Edit1"}]}),
            "gives no character heights": (small_layout(), {**SMALL_ROLES, "fonts": {}}),
            "Button1's access key 'ñ' is no letter or digit of a keyboard": (
                small_layout(caption="&amp;ñu"),
                SMALL_ROLES),
            "lists the controls with a tab stop as Button1, Memo1, Edit1, not in the keyboard": (
                small_layout(("Edit1", "Button1", "Memo1")), SMALL_ROLES),
            "heading 'Button1' is no label": (
                small_layout(), {**SMALL_ROLES, "heading": {"name": "Button1"}}),
            "two buttons have the same access key": (
                small_layout(extra=widget("QPushButton", "Button2", (1, 1, 1, 1), "&amp;alto")),
                {**SMALL_ROLES, "buttons": [{"name": "Button1"}, {"name": "Button2"}]}),
        }
        for message, (layout, roles) in cases.items():
            with self.subTest(message):
                with self.assertRaisesRegex(model.LayoutError, message):
                    model.build(layout, copy.deepcopy(roles))

    @unittest.skipUnless(UNIT7_UI, "give the window's layout file")
    def test_the_windows_own_layout(self):
        window = model.read(UNIT7_UI, CONTROLS_JSON)
        names = {c.name: c.accessible_name for c in window.controls if c.accessible_name}
        self.assertEqual(names, {
            "Edit1": "Longitud, Punto Inicial", "Edit2": "Latitud, Punto Inicial",
            "Edit3": "Longitud, Punto Llegada", "Edit4": "Latitud, Punto Llegada",
            "Edit6": "Nombre de los Hitos", "Label17": "Distancia recta, Kmtrs",
            "Label14": "Cantidad de Marcadores", "Label13": "Dirección del Compás",
            "Memo1": "Marcadores", "Button1": "Calcular", "Button2": "Limpiar Todo",
            "Button3": "Copiar código", "Button4": "Próximo Tramo"})
        self.assertEqual(window.tab_order, ["Button1", "Button2", "Memo1", "Edit1", "Edit2",
                                            "Edit3", "Edit4", "Edit6", "Button3", "Button4"])
        self.assertEqual([window.control(b).access_key for b in window.buttons],
                         ["c", "l", "o", "x"])


class PageTest(unittest.TestCase):
    def setUp(self):
        self.markup, self.css, self.title = page.render(small_window())

    def test_controls_with_their_access_key_in_the_keyboard_order(self):
        self.assertIn('<button type="button" id="Button1" data-access-key="a" '
                      'class="button">C<u class="access-key">a</u>lcular &amp; más</button>',
                      self.markup)
        self.assertIn('<span id="Label3" class="label">Longitud</span>', self.markup)
        self.assertEqual(self.title, "Ventana")
        # The page goes round its elements in their order: no tab index anywhere.
        self.assertNotIn("tabindex", self.markup)
        self.assertTrue(self.markup.index('id="Button1"') < self.markup.index('id="Memo1"') <
                        self.markup.index('id="Edit1"'))

    def test_names_for_a_screen_reader_where_the_text_gives_none(self):
        self.assertIn('<input type="text" id="Edit1" aria-label="Longitud, Punto" class="field" '
                      'value="Edit1" spellcheck="false" autocomplete="off">', self.markup)
        # A value label is a result: an output, named by its caption.
        self.assertIn('<output id="Label13" aria-label="Dirección" class="label"></output>',
                      self.markup)
        self.assertIn('<span id="Label11" class="label">Dirección:</span>', self.markup)

    def test_the_heading(self):
        markup = page.render(small_window(heading={"name": "Label11"}))[0]
        self.assertIn('<span id="Label11" role="heading" aria-level="1" class="label">', markup)

    def test_the_code_lists_start_text_with_line_feeds(self):
        self.assertIn('data-start-text="Memo1\nDos\n"', self.markup)

    def test_places_fonts_and_bold_with_underline(self):
        self.assertIn("#Label13 { left: 10px; top: 10px; font-weight: bold; font-size: 13px; "
                      "text-decoration: underline; }", self.css)
        self.assertIn("#Form1 { width: 547px; height: 401px; font-family: 'FreeSans'; "
                      "font-size: 11px; }", self.css)
        self.assertIn("#Edit1 { left: 50px; top: 20px; width: 60px; height: 21px; }", self.css)

    def test_a_group_holds_its_controls(self):
        group = self.markup[self.markup.index('<div id="GroupBox1"'):]
        self.assertTrue(group.index('id="Edit1"') < group.index("</div>"))
        self.assertIn('aria-labelledby="GroupBox1-title"', group)


class Win32Test(unittest.TestCase):
    def setUp(self):
        self.header = win32.render(small_window())

    def rows(self):
        start = self.header.index("kControlDesigns[] = {")
        return [line.strip() for line in self.header[start:].splitlines()[1:]
                if line.startswith("    {")]

    def test_created_in_keyboard_order_each_parent_before_its_children(self):
        names = [row.split('"')[1] for row in self.rows()]
        # Tab stops first in their order, the group where its field stands, labels after, a
        # value label after its caption.
        self.assertEqual(names, ["Button1", "Memo1", "GroupBox1", "Edit1", "Label2", "Label3",
                                 "Label11", "Label13"])

    def test_a_value_label_between_its_caption_and_its_unit(self):
        layout = small_layout(extra=widget("QLabel", "Label9", (60, 10, 20, 13), "Km") +
                              widget("QLabel", "Label5", (60, 30, 20, 13), "Otro"))
        roles = copy.deepcopy(SMALL_ROLES)
        roles["value labels"][0]["unit"] = "Label9"
        header = win32.render(model.build(layout, roles))
        order = [line.strip().split('"')[1] for line in header.splitlines()
                 if line.startswith("    {")]
        self.assertEqual(order[-5:], ["Label3", "Label11", "Label13", "Label9", "Label5"])

    def test_the_code_lists_start_text_with_windows_line_ends(self):
        self.assertIn('{"Memo1", ControlKind::CodeList, "", {288, 56, 241, 321}, '
                      'L"Memo1\\015\\012Dos\\015\\012", FontStyle::Plain, true, 0},', self.rows())

    def test_bold_with_underline_and_the_access_key(self):
        rows = self.rows()
        self.assertIn('{"Label13", ControlKind::Label, "", {10, 10, 5, 16}, L"", '
                      "FontStyle::BoldUnderlined, false, 0},", rows)
        self.assertIn('{"Button1", ControlKind::PushButton, "", {16, 312, 97, 25}, '
                      "L\"C&alcular && m\\u00e1s\", FontStyle::Plain, true, L'a'},", rows)
        self.assertIn('{"Label2", ControlKind::Label, "GroupBox1", {4, 4, 40, 13}, L"Punto:", '
                      "FontStyle::Underlined, false, 0},", rows)

    def test_the_window(self):
        self.assertIn('kFormDesign{"Form1", L"Ventana", {259, 140, 547, 401}, {555, 428}, '
                      'L"MS Sans Serif", 11, 13};', self.header)

    def test_wide_literals(self):
        self.assertEqual(win32.wide_string('a"\\?\t\U0001F6A9'), 'L"a\\u0022\\u005c\\u003f\\011'
                         '\\U0001f6a9"')
        self.assertEqual(win32.wide_character("'"), "L'\\''")
        self.assertEqual(win32.wide_character(None), "0")


class KeyboardTest(unittest.TestCase):
    def test_tab_goes_round_and_a_field_it_enters_selects_its_text(self):
        stops = {stop.name: stop for stop in keyboard.focus_stops(small_window())}
        self.assertEqual([(s.name, s.next, s.previous, s.selects_text) for s in stops.values()],
                         [("Button1", "Memo1", "Edit1", False), ("Memo1", "Edit1", "Button1", False),
                          ("Edit1", "Button1", "Memo1", True)])

    def test_each_access_key_names_its_buttons_number(self):
        self.assertEqual(keyboard.access_keys(small_window()), [("a", 0)])

    def test_both_languages_carry_the_same_keys(self):
        window = small_window()
        header, script = tables.form_names(window), tables.page_table_js(window)
        self.assertIn('{"Edit1", "Button1", "Memo1", true},', header)
        self.assertIn("{'a', Button::Button1},", header)
        self.assertIn('"Edit1": {"next": "Button1", "previous": "Memo1", "selectsText": true}',
                      script)
        self.assertIn('export const kAccessKeys = Object.freeze({"a": 0});', script)


class TablesTest(unittest.TestCase):
    def test_names_in_the_order_of_the_enumerations(self):
        header = tables.form_names(small_window())
        self.assertIn("enum class Field {\n  Edit1,  // longitude\n};", header)
        self.assertIn('kValueLabelNames = {"Label13"};', header)
        self.assertIn('kButtonNames = {"Button1"};', header)
        self.assertIn('kCodeListName = "Memo1";', header)
        self.assertIn("kWindowFontPixels = 11;", header)
        self.assertIn('kFontStandIn = "FreeSans";', header)
        self.assertIn("kHorizontalPageFraction = 3;", header)

    def test_the_pages_numbers_the_same_in_both_languages(self):
        script = tables.page_table_js(small_window())
        cpp = tables.page_table_cpp()
        numbers = json.loads(script.split("kOperations = Object.freeze(")[1].split(");")[0])
        for name, number in numbers.items():
            self.assertIn(f"  k{name} = {number},", cpp)
        self.assertEqual(sorted(numbers.values()), list(range(len(tables.PAGE_OPERATIONS))))
        self.assertIn('export const kButtons = Object.freeze(["Button1"]);', script)
        self.assertIn("export const kHorizontalPageFraction = 3;", script)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
