#!/usr/bin/env python3
"""Writes what the windows are made from, from the window's one layout file (unit7.ui, which uic
reads for the Qt window) and its controls' roles (controls.json): read once into a model
(layout/model.py), checked, and written out by each target's renderer.

    generate_layout.py names UNIT7_UI CONTROLS_JSON FORM_NAMES_H
    generate_layout.py page UNIT7_UI CONTROLS_JSON FOLDER
    generate_layout.py win32 UNIT7_UI CONTROLS_JSON LAYOUT_H

names: the C++ enumerations of the controls that the commands work on, their names and the
window's fonts, for every window's C++ (form_names.h).
page: in FOLDER, the page's window as HTML (layout.html, the markup of the page's body), the
places and fonts as CSS (layout.css), the window's title (title.txt), and the numbers that the
page's C++ and its script pass each other (page_table.h, page_table.js).
win32: the Windows window's table of controls, a C++ header of the types in
win32/control_design.h, in the order in which the window creates them.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "layout"))

import model  # noqa: E402
import page  # noqa: E402
import tables  # noqa: E402
import win32  # noqa: E402


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def write_names(window, header):
    write(header, tables.form_names(window))


def write_page(window, folder):
    markup, css, title = page.render(window)
    write(os.path.join(folder, "layout.html"),
          "<!-- made by window/generate_layout.py from the window's layout file -->\n" + markup + "\n")
    write(os.path.join(folder, "layout.css"),
          "/* made by window/generate_layout.py from the window's layout file */\n" + css + "\n")
    write(os.path.join(folder, "title.txt"), title)
    write(os.path.join(folder, "page_table.h"), tables.page_table_cpp())
    write(os.path.join(folder, "page_table.js"), tables.page_table_js(window))


def write_win32(window, header):
    write(header, win32.render(window))


WRITERS = {"names": write_names, "page": write_page, "win32": write_win32}

if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in WRITERS:
        sys.exit(__doc__)
    try:
        WRITERS[sys.argv[1]](model.read(sys.argv[2], sys.argv[3]), sys.argv[4])
    except (model.LayoutError, OSError, ValueError, KeyError) as error:
        sys.exit(f"generate_layout.py: {error}")
