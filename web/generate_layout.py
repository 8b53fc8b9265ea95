#!/usr/bin/env python3
"""Writes the page's window from the window's layout file: one layout, two front ends.

    generate_layout.py UNIT7_UI WINDOW_FONT_H LAYOUT_HTML LAYOUT_CSS TITLE_TXT

Reads the layout file that uic reads for the window (ui/unit7.ui): each control's class, name,
place and size, parent, caption, start text and font style, and the keyboard order; and the
character heights in pixels that the window gives its fonts (ui/window_font.h). Writes the
window as HTML (LAYOUT_HTML, the markup of the page's body), the places and fonts as CSS
(LAYOUT_CSS) and the window's title (TITLE_TXT, the page's title). The look of each kind of
control is the page's own (web/page/window.css).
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


def font_style(widget):
    font = widget.find("./property[@name='font']/font")
    if font is None:
        return {}
    return {child.tag: child.text for child in font}


def caption_html(caption):
    """A button caption: '&x' underlines x, its access key; '&&' is a plain '&'."""
    parts, key, i = [], None, 0
    while i < len(caption):
        char = caption[i]
        if char == "&" and i + 1 < len(caption):
            following = caption[i + 1]
            if following != "&" and key is None:
                key = following.lower()
                parts.append(f'<u class="access-key">{html.escape(following)}</u>')
            else:
                parts.append(html.escape(following))
            i += 2
            continue
        parts.append(html.escape(char))
        i += 1
    return "".join(parts), key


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


def main(ui_file, window_font_h, html_out, css_out, title_out):
    layout = PageLayout(ElementTree.parse(ui_file).getroot(), font_pixels(window_font_h))
    missing = [name for name in layout.tab_order if f'id="{name}"' not in layout.html]
    if missing:
        raise LayoutError(f"tab stops of no control: {', '.join(missing)}")
    with open(html_out, "w", encoding="utf-8") as out:
        out.write("<!-- made by web/generate_layout.py from the window's layout file -->\n")
        out.write(layout.html + "\n")
    with open(css_out, "w", encoding="utf-8") as out:
        out.write("/* made by web/generate_layout.py from the window's layout file */\n")
        out.write("\n".join(layout.css) + "\n")
    with open(title_out, "w", encoding="utf-8") as out:
        out.write(layout.title)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except (LayoutError, OSError, ElementTree.ParseError) as error:
        sys.exit(f"generate_layout.py: {error}")
