#!/usr/bin/env python3
"""Writes the window of the page and of the Windows program from the window's layout file: one
layout, three front ends (the Qt window reads the file itself, through uic).

    generate_layout.py page UNIT7_UI WINDOW_FONT_H LAYOUT_HTML LAYOUT_CSS TITLE_TXT
    generate_layout.py win32 UNIT7_UI WINDOW_FONT_H LAYOUT_H

Reads the layout file that uic reads for the window (ui/unit7.ui): each control's class, name,
place and size, parent, caption, start text and font style, the window's font family, and the
keyboard order; and the character heights in pixels that the window gives its fonts
(ui/window_font.h).

page: the window as HTML (LAYOUT_HTML, the markup of the page's body), the places and fonts as
CSS (LAYOUT_CSS) and the window's title (TITLE_TXT, the page's title). The look of each kind of
control is the page's own (web/page/window.css).

win32: the window as a C++ table (LAYOUT_H) of the types in win32/control_design.h, each control
in the order in which the Windows window creates it: its keyboard order.
"""

import html
import re
import sys
import xml.etree.ElementTree as ElementTree


class LayoutError(Exception):
    pass


def rect_of(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is None:
        raise LayoutError(f"{widget.get('name')} has no geometry")
    return {key: int(rect.findtext(key)) for key in ("x", "y", "width", "height")}


def string_property(widget, name):
    return widget.findtext(f"./property[@name='{name}']/string")


# The window's font where a front end's system lacks it: the page carries FreeSans, the font of
# the same widths that Debian has.
PAGE_FONT_SUBSTITUTES = {"MS Sans Serif": "FreeSans"}


def font_style(widget):
    font = widget.find("./property[@name='font']/font")
    if font is None:
        return {}
    return {child.tag: child.text for child in font}


def caption_parts(caption):
    """A button caption as (text, is_access_key) pieces: '&x' makes x its access key, the first
    such; '&&' is a plain '&'."""
    parts, found, i = [], False, 0
    while i < len(caption):
        char = caption[i]
        if char == "&" and i + 1 < len(caption):
            following = caption[i + 1]
            is_key = following != "&" and not found
            found = found or is_key
            parts.append((following, is_key))
            i += 2
            continue
        parts.append((char, False))
        i += 1
    return parts


def access_key(caption):
    return next((char.lower() for char, is_key in caption_parts(caption) if is_key), None)


def caption_html(caption):
    """A button caption: its access key underlined."""
    parts = [f'<u class="access-key">{html.escape(char)}</u>' if is_key else html.escape(char)
             for char, is_key in caption_parts(caption)]
    return "".join(parts), access_key(caption)


class PageLayout:
    def __init__(self, root, font_pixels):
        self.font_pixels = font_pixels
        self.tab_order = [stop.text for stop in root.findall("./tabstops/tabstop")]
        self.css = []
        form = root.find("./widget")
        self.title = string_property(form, "windowTitle") or ""
        self.html = self.widget_html(form, depth=0)

    def attributes(self, name, extra=""):
        attributes = f'id="{html.escape(name)}"'
        if name in self.tab_order:
            attributes += f' tabindex="{self.tab_order.index(name) + 1}"'
        return attributes + extra

    def place_css(self, widget, sized=True):
        rect = rect_of(widget)
        rules = [f"left: {rect['x']}px", f"top: {rect['y']}px"]
        if sized:
            rules += [f"width: {rect['width']}px", f"height: {rect['height']}px"]
        style = font_style(widget)
        if style.get("bold") == "true":
            rules += ["font-weight: bold", f"font-size: {self.font_pixels['bold']}px"]
        if style.get("underline") == "true":
            rules.append("text-decoration: underline")
        self.css.append(f"#{widget.get('name')} {{ {'; '.join(rules)}; }}")

    def widget_html(self, widget, depth):
        kind, name = widget.get("class"), widget.get("name")
        indent = "  " * depth
        children = [self.widget_html(child, depth + 1) for child in widget.findall("./widget")]
        if depth == 0:
            rect = rect_of(widget)
            family = font_style(widget).get("family", "sans-serif")
            family = PAGE_FONT_SUBSTITUTES.get(family, family)
            self.css.append(
                f"#{name} {{ width: {rect['width']}px; height: {rect['height']}px; "
                f"font-family: '{family}'; font-size: {self.font_pixels['window']}px; }}")
            inner = "\n".join(children)
            return (f'{indent}<div {self.attributes(name)} class="form" role="main" '
                    f'aria-label="{html.escape(self.title)}">\n{inner}\n{indent}</div>')
        if kind == "QLabel":
            # A label fits its text, growing to the right, as the window's labels do.
            self.place_css(widget, sized=False)
            text = html.escape(string_property(widget, "text") or "")
            return f'{indent}<span {self.attributes(name)} class="label">{text}</span>'
        if kind == "QPushButton":
            self.place_css(widget)
            caption, key = caption_html(string_property(widget, "text") or "")
            key_attribute = f' data-access-key="{html.escape(key)}"' if key else ""
            return (f'{indent}<button type="button" '
                    f'{self.attributes(name, key_attribute)} class="button">{caption}</button>')
        if kind == "QLineEdit":
            self.place_css(widget)
            value = html.escape(string_property(widget, "text") or "", quote=True)
            return (f'{indent}<input type="text" {self.attributes(name)} class="field" '
                    f'value="{value}" spellcheck="false" autocomplete="off">')
        if kind == "QGroupBox":
            self.place_css(widget)
            title = html.escape(string_property(widget, "title") or "")
            inner = "\n".join(children)
            return (f'{indent}<div {self.attributes(name)} class="group" role="group" '
                    f'aria-labelledby="{name}-title">\n'
                    f'{indent}  <span id="{name}-title" class="group-title">{title}</span>\n'
                    f'{inner}\n{indent}</div>')
        if kind == "CodeList":
            self.place_css(widget)
            lines = [line.text or "" for line in
                     widget.findall("./property[@name='lines']/stringlist/string")]
            start = html.escape("".join(line + "\n" for line in lines), quote=True)
            return (f'{indent}<div {self.attributes(name)} class="code-list" '
                    f'data-start-text="{start}"></div>')
        raise LayoutError(f"{name}: no page form for a {kind}")


def cpp_wide_string(text):
    """A C++ wide string literal: printable ASCII as it is, control characters in octal, everything
    else by its code point."""
    pieces = []
    for char in text:
        code = ord(char)
        if 0x20 <= code < 0x7F and char not in '"\\?':
            pieces.append(char)
        elif code < 0x20:
            pieces.append(f"\\{code:03o}")
        elif code <= 0xFFFF:
            pieces.append(f"\\u{code:04x}")
        else:
            pieces.append(f"\\U{code:08x}")
    return 'L"' + "".join(pieces) + '"'


def cpp_wide_character(char):
    """A C++ wide character literal, or 0 for none."""
    return "0" if char is None else "L'" + cpp_wide_string(char)[2:-1].replace("'", "\\'") + "'"


WIN32_KINDS = {"QLabel": "Label", "QPushButton": "PushButton", "QLineEdit": "EditField",
               "QGroupBox": "GroupBox", "CodeList": "CodeList"}


class Win32Layout:
    """The controls in the order the Windows window creates them. The system walks the keyboard
    order through sibling windows in their creation order, into a parent's children where the
    parent is reached: so the controls with a tab stop come first, in the layout's keyboard order,
    each parent just before its own children."""

    def __init__(self, root, font_pixels):
        self.font_pixels = font_pixels
        self.tab_order = [stop.text for stop in root.findall("./tabstops/tabstop")]
        self.form = root.find("./widget")
        self.rows = []
        self.add_children(self.form, parent="")

    def keyboard_rank(self, widget):
        names = [widget.get("name")] + [w.get("name") for w in widget.iter("widget")]
        ranks = [self.tab_order.index(name) for name in names if name in self.tab_order]
        return min(ranks) if ranks else len(self.tab_order)

    def add_children(self, parent_widget, parent):
        children = parent_widget.findall("./widget")
        for child in sorted(children, key=self.keyboard_rank):  # stable: labels keep their order
            self.rows.append(self.row(child, parent))
            self.add_children(child, child.get("name"))

    def row(self, widget, parent):
        kind, name = widget.get("class"), widget.get("name")
        if kind not in WIN32_KINDS:
            raise LayoutError(f"{name}: no Windows form for a {kind}")
        if kind == "QGroupBox":
            text = string_property(widget, "title") or ""
        elif kind == "CodeList":
            text = "".join((line.text or "") + "\r\n" for line in
                           widget.findall("./property[@name='lines']/stringlist/string"))
        else:
            text = string_property(widget, "text") or ""
        key = access_key(text) if kind == "QPushButton" else None
        style = font_style(widget)
        font = ("Bold" if style.get("bold") == "true" else
                "Underlined" if style.get("underline") == "true" else "Plain")
        rect = rect_of(widget)
        return (f'    {{{cpp_wide_string(name)}, ControlKind::{WIN32_KINDS[kind]}, '
                f'{cpp_wide_string(parent)}, {{{rect["x"]}, {rect["y"]}, {rect["width"]}, '
                f'{rect["height"]}}}, {cpp_wide_string(text)}, FontStyle::{font}, '
                f'{"true" if name in self.tab_order else "false"}, '
                f"{cpp_wide_character(key)}}},")

    def header(self):
        rect = rect_of(self.form)
        outer = self.form.find("./property[@name='outerSize']/size")
        if outer is None:
            raise LayoutError("the window has no outerSize: its size with the frame")
        outer_width, outer_height = (int(outer.findtext(key)) for key in ("width", "height"))
        family = font_style(self.form).get("family", "")
        title = string_property(self.form, "windowTitle") or ""
        return "\n".join([
            "// Made by form/generate_layout.py from the window's layout file (ui/unit7.ui).",
            "#pragma once",
            "",
            '#include "win32/control_design.h"',
            "",
            "namespace rumbalis::win32 {",
            "",
            f"inline constexpr FormDesign kFormDesign{{{cpp_wide_string(self.form.get('name'))}, "
            f"{cpp_wide_string(title)}, {{{rect['x']}, {rect['y']}, {rect['width']}, "
            f"{rect['height']}}}, {{{outer_width}, {outer_height}}}, {cpp_wide_string(family)}, "
            f"{self.font_pixels['window']}, {self.font_pixels['bold']}}};",
            "",
            "// In the order of creation: the keyboard order, each parent before its children.",
            "inline constexpr ControlDesign kControlDesigns[] = {",
            *self.rows,
            "};",
            "",
            "}  // namespace rumbalis::win32",
            "",
        ])


def font_pixels(window_font_h):
    with open(window_font_h, encoding="utf-8") as header:
        text = header.read()
    pixels = {}
    for key, constant in (("window", "kWindowFontPixels"), ("bold", "kBoldFontPixels")):
        match = re.search(rf"\b{constant}\s*=\s*(\d+)\s*;", text)
        if match is None:
            raise LayoutError(f"{window_font_h}: no {constant}")
        pixels[key] = int(match.group(1))
    return pixels


def write_page(ui_file, window_font_h, html_out, css_out, title_out):
    layout = PageLayout(ElementTree.parse(ui_file).getroot(), font_pixels(window_font_h))
    missing = [name for name in layout.tab_order if f'id="{name}"' not in layout.html]
    if missing:
        raise LayoutError(f"tab stops of no control: {', '.join(missing)}")
    with open(html_out, "w", encoding="utf-8") as out:
        out.write("<!-- made by form/generate_layout.py from the window's layout file -->\n")
        out.write(layout.html + "\n")
    with open(css_out, "w", encoding="utf-8") as out:
        out.write("/* made by form/generate_layout.py from the window's layout file */\n")
        out.write("\n".join(layout.css) + "\n")
    with open(title_out, "w", encoding="utf-8") as out:
        out.write(layout.title)


def write_win32(ui_file, window_font_h, header_out):
    layout = Win32Layout(ElementTree.parse(ui_file).getroot(), font_pixels(window_font_h))
    names = [row.split('"')[1] for row in layout.rows]
    missing = [name for name in layout.tab_order if name not in names]
    if missing:
        raise LayoutError(f"tab stops of no control: {', '.join(missing)}")
    with open(header_out, "w", encoding="utf-8") as out:
        out.write(layout.header())


WRITERS = {"page": (write_page, 5), "win32": (write_win32, 3)}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in WRITERS or \
            len(sys.argv) != 2 + WRITERS[sys.argv[1]][1]:
        sys.exit(__doc__)
    try:
        WRITERS[sys.argv[1]][0](*sys.argv[2:])
    except (LayoutError, OSError, ElementTree.ParseError) as error:
        sys.exit(f"generate_layout.py: {error}")
