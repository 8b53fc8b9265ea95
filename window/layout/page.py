"""The page's window from the model: the controls as HTML (the markup of the page's body), their
places and fonts as CSS, and the window's title. The look of each kind of control is the
page's own (web/page/window.css)."""

import html


def _attributes(control, extra=""):
    # No tab index: the elements stand in the keyboard order (the model checks the layout's).
    return f'id="{html.escape(control.name)}"' + extra


def _named(control):
    """The control's name for a screen reader, where the element's own text does not give it."""
    return f' aria-label="{html.escape(control.accessible_name)}"' if control.accessible_name else ""


def _caption_html(control):
    """A button's caption, its access key underlined."""
    return "".join(f'<u class="access-key">{html.escape(char)}</u>' if is_key else html.escape(char)
                   for char, is_key in control.caption_parts())


class _Page:
    def __init__(self, window):
        self.window = window
        self.css = []

    def place(self, control, sized=True):
        rect = control.place
        rules = [f"left: {rect.left}px", f"top: {rect.top}px"]
        if sized:
            rules += [f"width: {rect.width}px", f"height: {rect.height}px"]
        if control.bold:
            rules += ["font-weight: bold", f"font-size: {self.window.bold_font_pixels}px"]
        if control.underlined:
            rules.append("text-decoration: underline")
        self.css.append(f"#{control.name} {{ {'; '.join(rules)}; }}")

    def form(self):
        window = self.window
        inner = "\n".join([self.control(c, 1) for c in window.children("")])
        family = window.font_stand_ins.get(window.font_family, window.font_family or "sans-serif")
        self.css.append(
            f"#{window.name} {{ width: {window.place.width}px; height: {window.place.height}px; "
            f"font-family: '{family}'; font-size: {window.font_pixels}px; }}")
        return (f'<div id="{html.escape(window.name)}" class="form" role="main" '
                f'aria-label="{html.escape(window.title)}">\n{inner}\n</div>')

    def control(self, control, depth):
        indent = "  " * depth
        if control.kind == "label":
            # A label fits its text, growing to the right, as the window's labels do. A value
            # label shows a result: an output, named by its caption.
            self.place(control, sized=False)
            element = "output" if control.name in self.window.value_labels else "span"
            named = _named(control) if element == "output" else ""
            if control.name == self.window.heading:
                named = ' role="heading" aria-level="1"'

            return (f'{indent}<{element} {_attributes(control, named)} class="label">'
                    f'{html.escape(control.text)}</{element}>')
        # Each control's rule follows those of the controls it holds.
        inner = "\n".join([self.control(c, depth + 1) for c in self.window.children(control.name)])
        self.place(control)
        if control.kind == "button":
            key = f' data-access-key="{html.escape(control.access_key)}"' if control.access_key else ""
            return (f'{indent}<button type="button" {_attributes(control, key)} '
                    f'class="button">{_caption_html(control)}</button>')
        if control.kind == "field":
            value = html.escape(control.text, quote=True)
            return (f'{indent}<input type="text" {_attributes(control, _named(control))} '
                    f'class="field" value="{value}" spellcheck="false" autocomplete="off">')
        if control.kind == "group":
            return (f'{indent}<div {_attributes(control)} class="group" role="group" '
                    f'aria-labelledby="{control.name}-title">\n'
                    f'{indent}  <span id="{control.name}-title" class="group-title">'
                    f'{html.escape(control.text)}</span>\n{inner}\n{indent}</div>')
        # The code list: its start text, lines ended by line feeds, for the page's editor, whose
        # editing surface takes its name (page_table.js).
        start = html.escape(control.text, quote=True)
        return (f'{indent}<div {_attributes(control)} class="code-list" '
                f'data-start-text="{start}"></div>')


def render(window):
    """The page's window: (HTML, CSS, title)."""
    page = _Page(window)
    markup = page.form()
    return markup, "\n".join(page.css), window.title
