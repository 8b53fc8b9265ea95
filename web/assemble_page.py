#!/usr/bin/env python3
"""Puts the page together as one file that needs nothing else: no script, font or WebAssembly
is fetched, so it works opened from the disk and from any static web server.

    assemble_page.py TEMPLATE OUTPUT VERSION TITLE_TXT LAYOUT_HTML LAYOUT_CSS WINDOW_CSS
                     REGULAR_FONT BOLD_FONT ICON CORE_SCRIPT PAGE_SCRIPT

The fonts and the window's icon (a PNG) go in as data URLs; the scripts (the calculation's
module, its WebAssembly inside, and the page's bundle) inline.
"""

import base64
import html
import re
import sys


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def data_url(path, media_type):
    with open(path, "rb") as data:
        return f"data:{media_type};base64,{base64.b64encode(data.read()).decode('ascii')}"


def font_face(path, weight):
    return ('@font-face { font-family: "FreeSans"; font-style: normal; '
            f'font-weight: {weight}; src: url({data_url(path, "font/ttf")}) format("truetype"); }}')


def inline_script(path):
    # Inside a script element only "</script" would end it early.
    return read(path).replace("</script", "<\\/script")


def main(template, output, version, title_txt, layout_html, layout_css, window_css,
         regular_font, bold_font, icon, core_script, page_script):
    parts = {
        "@RUMBALIS_VERSION@": version,
        "@TITLE@": html.escape(read(title_txt)),
        "@LAYOUT_HTML@": read(layout_html).rstrip("\n"),
        "@LAYOUT_CSS@": read(layout_css).rstrip("\n"),
        "@WINDOW_CSS@": read(window_css).rstrip("\n"),
        "@FONT_FACES@": font_face(regular_font, "normal") + "\n" + font_face(bold_font, "bold"),
        "@ICON@": data_url(icon, "image/png"),
        "@CORE_SCRIPT@": inline_script(core_script).rstrip("\n"),
        "@PAGE_SCRIPT@": inline_script(page_script).rstrip("\n"),
    }
    page = read(template)
    for placeholder in parts:
        if page.count(placeholder) != 1:
            sys.exit(f"assemble_page.py: {template} must hold {placeholder} once")
    # One pass: no part's text is searched for placeholders.
    page = re.sub(r"@[A-Z_]+@", lambda match: parts.get(match.group(0), match.group(0)), page)
    with open(output, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 13:
        sys.exit(__doc__)
    main(*sys.argv[1:])
