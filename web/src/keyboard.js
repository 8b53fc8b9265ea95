// The window's own keys, every window's (window/keyboard.h; the data is page_table.js's, made
// from the layout): Alt and a caption's underlined letter clicks that button from any control,
// the focus staying where it is; Return clicks a focused button as Space does; and Tab goes
// round the controls in the layout's order, from the last back to the first, a field that it
// enters having its whole text selected.
import { kAccessKeys, kFocusStops } from "page-table";

// The letter of a key press: the character it types, or, where Alt makes the key type another
// character (Option on a Mac), the letter printed on the key.
function letterOf(event) {
  const key = event.key.length === 1 ? event.key.toLowerCase() : "";
  if (/^[a-z0-9]$/.test(key)) return key;
  const code = /^(?:Key|Digit)([A-Z0-9])$/.exec(event.code);
  return code ? code[1].toLowerCase() : "";
}

// `buttons`: the buttons, by their number in the commands' Button; `click(button)` runs one;
// `blocked()` is true while a modal box takes the keys.
export function bindAccessKeys(window, buttons, click, blocked) {
  const byKey = new Map(Object.entries(kAccessKeys).map(([letter, number]) => [letter, buttons[number]]));
  window.addEventListener(
    "keydown",
    (event) => {
      if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || blocked()) return;
      const button = byKey.get(letterOf(event));
      if (!button) return;
      // Ahead of everything else, the list's own keys included; the focus stays where it is.
      event.preventDefault();
      event.stopPropagation();
      if (!event.repeat) click(button);
    },
    { capture: true },
  );
}

// Held down, Return clicks once, as Space does.
export function returnClicksOnce(buttons) {
  for (const button of buttons) {
    button.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.repeat) event.preventDefault();
    });
  }
}

// `focusTarget(name)`: the element that takes the focus for the control of that name.
export function tabGoesRound(window, focusTarget) {
  window.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
    const from = Object.keys(kFocusStops).find((name) => focusTarget(name)?.contains(document.activeElement));
    if (from === undefined) return;
    const to = kFocusStops[from][event.shiftKey ? "previous" : "next"];
    const next = focusTarget(to);
    if (!next) return;
    event.preventDefault();
    next.focus();
    if (kFocusStops[to].selectsText && next instanceof HTMLInputElement) next.select();
  });
}
