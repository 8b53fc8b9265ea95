// The window's keys: Alt and a caption's underlined letter clicks that button from any control,
// Return clicks a focused button as Space does, and Tab goes round the controls in the layout's
// order, from the last back to the first.

// The letter of a key press: the character it types, or, where Alt makes the key type another
// character (Option on a Mac), the letter printed on the key.
function letterOf(event) {
  const key = event.key.length === 1 ? event.key.toLowerCase() : "";
  if (/^[a-z0-9]$/.test(key)) return key;
  const code = /^(?:Key|Digit)([A-Z0-9])$/.exec(event.code);
  return code ? code[1].toLowerCase() : "";
}

// `buttons`: the buttons with an access key (data-access-key); `click(button)` runs one;
// `blocked()` is true while a modal box takes the keys.
export function bindAccessKeys(window, buttons, click, blocked) {
  const byKey = new Map(buttons.map((button) => [button.dataset.accessKey, button]));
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

// `stops`: the controls' focus targets in keyboard order.
export function tabGoesRound(window, stops) {
  window.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
    const at = stops.indexOf(document.activeElement);
    const wraps = event.shiftKey ? at === 0 : at === stops.length - 1;
    if (at < 0 || !wraps) return;
    event.preventDefault();
    const next = stops[event.shiftKey ? stops.length - 1 : 0];
    next.focus();
    if (next instanceof HTMLInputElement) next.select(); // as Tab into a field does
  });
}
