"""The window's own keys, the same in every window, as data that each window's code takes (the
C++ of form_names.h, the page's page_table.js): what a key does before the focused control sees
it.

- Tab and Shift+Tab move the focus round the layout's keyboard order, from the last control
  back to the first; a field that they enter has its whole text selected (a click places the
  caret instead).
- Alt and a button's access key (the letter after '&' in its caption) click the button from
  any control, and the focus stays where it is. Of the commands, only Copy code moves the focus
  (to the code list).
- Return, as Space, clicks the focused button; held down, either clicks once. (Space is every
  toolkit's own; Return each window's, with its buttons.)
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class FocusStop:
    name: str
    next: str  # where Tab goes from here
    previous: str  # where Shift+Tab goes
    selects_text: bool  # entered by the keyboard, the control's whole text is selected


def focus_stops(window):
    order = window.tab_order
    return [FocusStop(name=name, next=order[(i + 1) % len(order)], previous=order[i - 1],
                      selects_text=window.control(name).kind == "field")
            for i, name in enumerate(order)]


def access_keys(window):
    """(letter, button number in Button) for each button with an access key."""
    return [(window.control(name).access_key, number) for number, name in enumerate(window.buttons)
            if window.control(name).access_key]
