"""The tables that the windows' code shares, from the model, so that nothing is copied by hand:
the commands' controls by name for the C++ of every window (form_names.h), and the page's
numbers, which its C++ and its script pass each other (page_table.h, page_table.js)."""

import json

import keyboard

# What the page's C++ asks of its script (web/page_controls.cpp, web/src/page_controls.js), in
# the order of their numbers.
PAGE_OPERATIONS = ["SetFieldText", "SetLabelText", "EmptyCodeList", "AppendCodeLines",
                   "SelectWholeCodeList", "CopyCodeListSelection", "FocusCodeList", "ShowError",
                   "WarmUpCodeLines"]

_MADE_BY = ("// Made by window/generate_layout.py from the window's layout file (window/unit7.ui)"
            "\n// and its controls' roles (window/controls.json).")


def _cpp_string(text):
    return json.dumps(text, ensure_ascii=True)


def _cpp_utf8(text):
    """A C++ string literal of the text's UTF-8 bytes: printable ASCII as it is, every other
    byte in octal (three digits, so no following character joins the escape)."""
    pieces = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        pieces.append(char if 0x20 <= byte < 0x7F and char not in '"\\?' else f"\\{byte:03o}")
    return '"' + "".join(pieces) + '"'


def accessible_names(window):
    """(control, name) of each control that a screen reader names, in the layout's order."""
    return [(c.name, c.accessible_name) for c in window.controls if c.accessible_name]


def _enumeration(window, name, what, names):
    rows = [f"  {n},  // {window.roles[n]}" for n in names]
    return [f"// {what}", f"enum class {name} {{", *rows, "};",
            f"inline constexpr std::array<std::string_view, {len(names)}> k{name}Names = {{"
            + ", ".join(_cpp_string(n) for n in names) + "};",
            f"constexpr std::string_view NameOf({name} control) {{",
            f"  return k{name}Names[static_cast<std::size_t>(control)];", "}", ""]


def form_names(window):
    """C++: the enumerations of the controls the commands work on, their names, and the
    window's fonts."""
    stand_in = window.font_stand_ins.get(window.font_family, window.font_family)
    return "\n".join([
        _MADE_BY, "#pragma once", "", "#include <array>", "#include <cstddef>",
        "#include <string_view>", "", "namespace rumbalis::window {", "",
        *_enumeration(window, "Field", "The five input fields, by the names the layout gives them.",
                      window.fields),
        *_enumeration(window, "ValueLabel", "The three labels that show a Calculate's results.",
                      window.value_labels),
        *_enumeration(window, "Button", "The four buttons, each with its command.", window.buttons),
        f"inline constexpr std::string_view kCodeListName = {_cpp_string(window.code_list)};", "",
        "// The window's character heights in pixels at 96 pixels per inch, its font, and the font",
        "// drawn in its place where a system lacks it.",
        f"inline constexpr int kWindowFontPixels = {window.font_pixels};",
        f"inline constexpr int kBoldFontPixels = {window.bold_font_pixels};",
        f"inline constexpr std::string_view kLayoutFontFamily = {_cpp_string(window.font_family)};",
        f"inline constexpr std::string_view kFontStandIn = {_cpp_string(stand_in)};", "",
        "// Where the window stands on the screen as it opens, in pixels.",
        f"inline constexpr int kWindowLeft = {window.place.left};",
        f"inline constexpr int kWindowTop = {window.place.top};", "",
        *_keyboard_cpp(window),
        *_accessible_names_cpp(window),
        "// The part of the code list's width in view that a horizontal page moves",
        "// (code_list_scrolling.h).",
        f"inline constexpr int kHorizontalPageFraction = {window.horizontal_page_fraction};", "",
        "}  // namespace rumbalis::window", ""])


def _keyboard_cpp(window):
    stops = keyboard.focus_stops(window)
    keys = keyboard.access_keys(window)
    return [
        "// The window's own keys (keyboard.h says what they do): the keyboard order, and each",
        "// button's access key.",
        "struct FocusStop {",
        "  std::string_view Name;",
        "  std::string_view Next;      // where Tab goes from here",
        "  std::string_view Previous;  // where Shift+Tab goes",
        "  bool SelectsText;           // entered by the keyboard, its whole text is selected",
        "};",
        f"inline constexpr std::array<FocusStop, {len(stops)}> kFocusStops = {{{{",
        *[f"    {{{_cpp_string(s.name)}, {_cpp_string(s.next)}, {_cpp_string(s.previous)}, "
          f"{'true' if s.selects_text else 'false'}}}," for s in stops],
        "}};",
        "struct AccessKey {",
        "  char Letter;  // lower case",
        "  Button Clicks;",
        "};",
        f"inline constexpr std::array<AccessKey, {len(keys)}> kAccessKeys = {{{{",
        *[f"    {{'{letter}', Button::{window.buttons[number]}}}," for letter, number in keys],
        "}};",
        ""]


def _accessible_names_cpp(window):
    names = accessible_names(window)
    return [
        "// The name a screen reader gives each control that has one (UTF-8): a field its caption",
        "// and its group's heading, a value label its caption and unit, the code list its",
        "// caption, a button its caption without the '&'.",
        "struct AccessibleName {",
        "  std::string_view Control;",
        "  std::string_view Name;",
        "};",
        f"inline constexpr std::array<AccessibleName, {len(names)}> kAccessibleNames = {{{{",
        *[f"    {{{_cpp_string(control)}, {_cpp_utf8(name)}}}," for control, name in names],
        "}};",
        "// The control's name for a screen reader; empty for a control that has none.",
        "constexpr std::string_view AccessibleNameOf(std::string_view control) {",
        "  for (const AccessibleName& entry : kAccessibleNames)",
        "    if (entry.Control == control) return entry.Name;",
        "  return {};",
        "}",
        ""]


def page_table_cpp():
    """C++: the numbers of the page's operations."""
    rows = [f"  k{name} = {number}," for number, name in enumerate(PAGE_OPERATIONS)]
    return "\n".join([
        _MADE_BY, "#pragma once", "", "namespace rumbalis::web {", "",
        "// What the page's script does for the window's commands (web/src/page_controls.js).",
        "enum Operation : int {", *rows, "};", "", "}  // namespace rumbalis::web", ""])


def page_table_js(window):
    """JavaScript: the same numbers, and the controls by the commands' numbers for them."""
    operations = {name: number for number, name in enumerate(PAGE_OPERATIONS)}
    return "\n".join([
        _MADE_BY,
        "// The numbers that the page's C++ and its script pass each other.",
        f"export const kOperations = Object.freeze({json.dumps(operations)});",
        "// Controls by their number in the commands' Field, ValueLabel and Button.",
        f"export const kFields = Object.freeze({json.dumps(window.fields)});",
        f"export const kValueLabels = Object.freeze({json.dumps(window.value_labels)});",
        f"export const kButtons = Object.freeze({json.dumps(window.buttons)});",
        f"export const kCodeList = {json.dumps(window.code_list)};",
        "// The part of the code list's width in view that a horizontal page moves.",
        f"export const kHorizontalPageFraction = {window.horizontal_page_fraction};",
        "// The window's own keys (window/layout/keyboard.py): for each control in the keyboard",
        "// order, where Tab and Shift+Tab go and whether a field entered so selects its text,",
        "// and each access key's button, by its number.",
        "export const kFocusStops = Object.freeze(" + json.dumps(
            {s.name: {"next": s.next, "previous": s.previous, "selectsText": s.selects_text}
             for s in keyboard.focus_stops(window)}) + ");",
        "export const kAccessKeys = Object.freeze("
        + json.dumps(dict(keyboard.access_keys(window))) + ");",
        "// The name a screen reader gives each control that has one.",
        "export const kAccessibleNames = Object.freeze("
        + json.dumps(dict(accessible_names(window)), ensure_ascii=False) + ");", ""])
