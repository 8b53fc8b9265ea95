"""The Windows window's table of controls from the model: a C++ header of the types in
win32/control_design.h (the Windows window's own), each control in the order in which the
window creates it: the controls with a tab stop first, in the layout's keyboard order, each
parent just before its own children. Sibling windows stand in the z-order in their creation
order, and a screen reader reads them in it: a value label between its caption and its unit,
the hidden name of a field just before the field. (Tab itself moves the focus by the keyboard
table that every window shares, not by this order.)"""

KINDS = {"label": "Label", "button": "PushButton", "field": "EditField", "group": "GroupBox",
         "code list": "CodeList"}


def wide_string(text):
    """A C++ wide string literal: printable ASCII as it is, control characters in octal,
    everything else by its code point."""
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


def wide_character(char):
    """A C++ wide character literal, or 0 for none."""
    return "0" if char is None else "L'" + wide_string(char)[2:-1].replace("'", "\\'") + "'"


def font_style(control):
    return {(False, False): "Plain", (False, True): "Underlined", (True, False): "Bold",
            (True, True): "BoldUnderlined"}[(control.bold, control.underlined)]


def creation_order(window):
    def rank(control):
        held = [control] + [c for c in window.controls if _inside(window, c, control.name)]
        ranks = [c.tab_order for c in held if c.tab_order is not None]
        return min(ranks) if ranks else len(window.tab_order)

    ordered = []

    def add(parent):
        for child in sorted(window.children(parent), key=rank):  # stable: labels keep their order
            ordered.append(child)
            add(child.name)

    add("")
    for name in window.value_labels:
        _between_caption_and_unit(ordered, window, window.control(name))
    return ordered


def _between_caption_and_unit(ordered, window, value):
    labels = window.captions.get(value.name, {})
    for part, offset in (("caption", 0), ("unit", 1)):
        label = window.control(labels[part]) if part in labels else None
        if label is None or label.parent != value.parent:
            continue
        ordered.remove(label)
        ordered.insert(ordered.index(value) + offset, label)


def _inside(window, control, ancestor):
    while control.parent:
        if control.parent == ancestor:
            return True
        control = window.control(control.parent)
    return False


def _row(control):
    rect = control.place
    # The Windows window's line ends in its start texts.
    text = control.text.replace("\n", "\r\n")
    return (f'    {{"{control.name}", ControlKind::{KINDS[control.kind]}, "{control.parent}", '
            f'{{{rect.left}, {rect.top}, {rect.width}, {rect.height}}}, {wide_string(text)}, '
            f'FontStyle::{font_style(control)}, {"true" if control.tab_order is not None else "false"}, '
            f'{wide_character(control.access_key)}}},')


def render(window):
    """The C++ header of the Windows window's layout."""
    family = window.font_family
    return "\n".join([
        "// Made by window/generate_layout.py from the window's layout file (window/unit7.ui).",
        "#pragma once",
        "",
        '#include "win32/control_design.h"',
        "",
        "namespace rumbalis::win32 {",
        "",
        f'inline constexpr FormDesign kFormDesign{{"{window.name}", {wide_string(window.title)}, '
        f"{{{window.place.left}, {window.place.top}, {window.place.width}, {window.place.height}}}, "
        f"{{{window.outer_width}, {window.outer_height}}}, {wide_string(family)}, "
        f"{window.font_pixels}, {window.bold_font_pixels}}};",
        "",
        "// In the order of creation (the z-order): the keyboard order, parents before children.",
        "inline constexpr ControlDesign kControlDesigns[] = {",
        *[_row(control) for control in creation_order(window)],
        "};",
        "",
        "}  // namespace rumbalis::win32",
        "",
    ])
