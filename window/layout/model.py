"""The window as one model, read once from its layout file (unit7.ui, the file that uic reads for
the Qt window) and from what the layout does not say of its controls (controls.json): every
control's kind, place, size, caption, access key, keyboard order, font and start text, and the
name a screen reader gives it. Checked once, here; the renderers (page.py, win32.py, tables.py)
only write it out.

A start text of several lines is held as lines, each ended by "\n"; each renderer writes its
target's line ends.
"""

import json
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field


class LayoutError(Exception):
    pass


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int


# The layout's widget classes, by what they are in the window.
KINDS = {"QLabel": "label", "QPushButton": "button", "QLineEdit": "field",
         "QGroupBox": "group", "CodeList": "code list"}
# The kinds that can take the keyboard focus.
FOCUSABLE = {"button", "field", "code list"}


@dataclass(frozen=True)
class Control:
    name: str
    kind: str  # one of KINDS' values
    parent: str  # "" for the window itself
    place: Rect  # in the parent's client area, pixels at 96 pixels per inch
    text: str  # caption, title or start text; a button's marks its access key with '&'
    bold: bool = False
    underlined: bool = False
    tab_order: int | None = None  # place in the keyboard order, from 0; None: no tab stop
    access_key: str | None = None  # a button's, in lower case
    accessible_name: str = ""

    def caption_parts(self):
        """A button's caption as (character, is_access_key) pieces."""
        return caption_parts(self.text) if self.kind == "button" else [(c, False) for c in self.text]


@dataclass
class Window:
    name: str
    title: str
    place: Rect  # on the screen; width and height those of the client area
    outer_width: int
    outer_height: int
    font_family: str
    font_stand_ins: dict
    font_pixels: int
    bold_font_pixels: int
    controls: list  # in the layout's order
    tab_order: list  # the names of the controls with a tab stop, in keyboard order
    fields: list = field(default_factory=list)  # names, in the order of the commands' Field
    value_labels: list = field(default_factory=list)  # names, in the order of ValueLabel
    buttons: list = field(default_factory=list)  # names, in the order of Button
    code_list: str = ""
    heading: str = ""  # the label that heads the window, for a screen reader
    roles: dict = field(default_factory=dict)  # name: what the control is for
    horizontal_page_fraction: int = 1  # of the code list's width in view, a horizontal page
    # name: the labels that caption the control ("caption", "group", "unit": label names)
    captions: dict = field(default_factory=dict)

    def control(self, name):
        return self._by_name[name]

    def children(self, parent):
        return [control for control in self.controls if control.parent == parent]


def caption_parts(caption):
    """'&x' makes x the access key, the first such; '&&' is a plain '&'."""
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


def plain_caption(caption):
    """The caption as it reads, without its '&' marks."""
    return "".join(char for char, _ in caption_parts(caption))


def _rect(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is None:
        raise LayoutError(f"{widget.get('name')} has no geometry")
    return Rect(*(int(rect.findtext(key)) for key in ("x", "y", "width", "height")))


def _string(widget, name):
    return widget.findtext(f"./property[@name='{name}']/string") or ""


def _font(widget):
    font = widget.find("./property[@name='font']/font")
    return {} if font is None else {child.tag: child.text for child in font}


def _text(widget, kind):
    if kind == "group":
        return _string(widget, "title")
    if kind == "code list":
        lines = widget.findall("./property[@name='lines']/stringlist/string")
        return "".join((line.text or "") + "\n" for line in lines)
    return _string(widget, "text")


def _without_colon(text):
    return text[:-1] if text.endswith(":") else text


def read(ui_path, controls_path):
    """The window of the layout file and the controls' roles, checked."""
    try:
        root = ElementTree.parse(ui_path).getroot()
    except ElementTree.ParseError as error:
        raise LayoutError(f"{ui_path}: {error}") from error
    with open(controls_path, encoding="utf-8") as source:
        try:
            roles = json.load(source)
        except json.JSONDecodeError as error:
            raise LayoutError(f"{controls_path}: {error}") from error
    return build(root, roles)


def build(root, roles):
    form = root.find("./widget")
    if form is None:
        raise LayoutError("the layout has no window")
    tab_order = [stop.text for stop in root.findall("./tabstops/tabstop")]
    controls = []

    def add(widget, parent):
        kind = KINDS.get(widget.get("class"))
        name = widget.get("name") or ""
        if kind is None:
            raise LayoutError(f"{name}: no window has a {widget.get('class')}")
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
            raise LayoutError(f"{name!r} is no control name")
        text = _text(widget, kind)
        style = _font(widget)
        key = next((c.lower() for c, is_key in caption_parts(text) if is_key), None)
        controls.append(Control(
            name=name, kind=kind, parent=parent, place=_rect(widget), text=text,
            bold=style.get("bold") == "true", underlined=style.get("underline") == "true",
            tab_order=tab_order.index(name) if name in tab_order else None,
            access_key=key if kind == "button" else None))
        for child in widget.findall("./widget"):
            add(child, name)

    for widget in form.findall("./widget"):
        add(widget, "")
    outer = form.find("./property[@name='outerSize']/size")
    if outer is None:
        raise LayoutError("the window has no outerSize: its size with the frame")
    fonts = roles.get("fonts", {})
    family = _font(form).get("family", "")
    window = Window(
        name=form.get("name") or "", title=_string(form, "windowTitle"), place=_rect(form),
        outer_width=int(outer.findtext("width")), outer_height=int(outer.findtext("height")),
        font_family=family, font_stand_ins=dict(fonts.get("stand-ins", {})),
        font_pixels=int(fonts.get("window pixels", 0)),
        bold_font_pixels=int(fonts.get("bold pixels", 0)), controls=controls,
        tab_order=tab_order,
        horizontal_page_fraction=int(roles.get("code list scrolling", {}).get(
            "horizontal page fraction", 0)))
    window._by_name = {}
    for control in controls:
        if control.name in window._by_name or control.name == window.name:
            raise LayoutError(f"two controls are named {control.name}")
        window._by_name[control.name] = control
    _take_roles(window, roles)
    _check(window)
    window.controls = [_named(window, control) for control in window.controls]
    window._by_name = {control.name: control for control in window.controls}
    return window


def _take_roles(window, roles):
    def of_kind(entry, kind, what):
        name = entry.get("name")
        if name not in window._by_name or window.control(name).kind != kind:
            raise LayoutError(f"{what} {name!r} is no {kind} of the layout")
        window.roles[name] = entry.get("role", "")
        for part in ("caption", "group", "unit"):
            if part in entry and (entry[part] not in window._by_name or
                                  window.control(entry[part]).kind != "label"):
                raise LayoutError(f"the {part} of {name}, {entry[part]!r}, is no label")
        return name

    window.fields = [of_kind(e, "field", "field") for e in roles.get("fields", [])]
    window.value_labels = [of_kind(e, "label", "value label") for e in roles.get("value labels", [])]
    window.buttons = [of_kind(e, "button", "button") for e in roles.get("buttons", [])]
    window.code_list = of_kind(roles.get("code list", {}), "code list", "code list")
    if "heading" in roles:
        window.heading = of_kind(roles["heading"], "label", "heading")
    window.captions = {e["name"]: {part: e[part] for part in ("caption", "group", "unit") if part in e}
                       for e in roles.get("fields", []) + roles.get("value labels", [])
                       + [roles.get("code list", {})] if "caption" in e}
    for kind, listed in (("field", window.fields), ("button", window.buttons)):
        missing = [c.name for c in window.controls if c.kind == kind and c.name not in listed]
        if missing:
            raise LayoutError(f"controls.json does not list the {kind}s {', '.join(missing)}")


def _check(window):
    for name in window.tab_order:
        if name not in window._by_name:
            raise LayoutError(f"the tab stop {name} is no control")
        if window.control(name).kind not in FOCUSABLE:
            raise LayoutError(f"the tab stop {name} takes no focus")
    if len(set(window.tab_order)) != len(window.tab_order):
        raise LayoutError("a control stands twice in the keyboard order")
    # The page goes round its controls in the order of its elements, the layout's.
    listed = [c.name for c in window.controls if c.tab_order is not None]
    if listed != window.tab_order:
        raise LayoutError("the layout lists the controls with a tab stop as "
                          f"{', '.join(listed)}, not in the keyboard order")
    keys = [c.access_key for c in window.controls if c.access_key]
    for control in window.controls:
        if control.access_key and not re.fullmatch(r"[a-z0-9]", control.access_key):
            raise LayoutError(f"{control.name}'s access key {control.access_key!r} is no letter "
                              "or digit of a keyboard")
    if len(set(keys)) != len(keys):
        raise LayoutError("two buttons have the same access key")
    if window.font_pixels <= 0 or window.bold_font_pixels <= 0:
        raise LayoutError("controls.json gives no character heights")
    if window.horizontal_page_fraction <= 0:
        raise LayoutError("controls.json gives no horizontal page fraction")
    for control in window.controls:
        if control.parent and window.control(control.parent).kind != "group":
            raise LayoutError(f"{control.name} stands in {control.parent}, which is no group")


def _named(window, control):
    """The control with the name a screen reader gives it: a field its caption and its group's
    heading ("Longitud, Punto Inicial"), a value label its caption and unit ("Distancia recta,
    Kmtrs"), the code list its caption, a button its caption without the '&'."""
    from dataclasses import replace
    roles = window.captions.get(control.name)
    if control.kind == "button":
        name = plain_caption(control.text)
    elif roles is not None:
        parts = [roles.get("caption"), roles.get("group"), roles.get("unit")]
        name = ", ".join(_without_colon(window.control(part).text) for part in parts if part)
    else:
        name = ""
    return replace(control, accessible_name=name)
