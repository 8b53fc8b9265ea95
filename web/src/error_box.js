// The error box: a modal dialog with the stop sign, the message and OK, titled with the
// program's name, over the middle of the window. It keeps the keyboard while it is open, as the
// window's does: the focus stays on OK whatever is clicked (the message, the window behind),
// Tab and Shift+Tab stay there, and Return, Space or Escape close it. The control that had the
// focus before gets it back.
export class ErrorBox {
  constructor(dialog, window) {
    this.dialog = dialog;
    this.window = window;
    this.message = dialog.querySelector(".error-message");
    this.ok = dialog.querySelector(".error-ok");
    this.ok.addEventListener("click", () => this.close());
    // A click anywhere (the box's text, the backdrop over the window) moves no focus.
    dialog.addEventListener("mousedown", (event) => {
      if (event.target !== this.ok) event.preventDefault();
    });
    // Whatever still takes the focus away (a click the browser handles itself, Tab past the
    // last control) gives it back to OK.
    dialog.addEventListener("focusout", () => setTimeout(() => this.keepFocus()));
    document.addEventListener("keydown", (event) => this.key(event), { capture: true });
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault(); // closed here, with the focus given back
      this.close();
    });
  }

  get isOpen() {
    return this.dialog.open;
  }

  keepFocus() {
    if (this.isOpen && document.activeElement !== this.ok) this.ok.focus();
  }

  key(event) {
    if (!this.isOpen) return;
    if (event.key === "Tab") {
      event.preventDefault();
      this.ok.focus();
    } else if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      if (!event.repeat) this.close();
    } else if (event.key === " " && event.target !== this.ok) {
      // Space on OK clicks it when released, as on any button.
      event.preventDefault();
      this.close();
    }
  }

  centreOverWindow() {
    const window = this.window.getBoundingClientRect();
    const box = this.dialog.getBoundingClientRect();
    this.dialog.style.left = `${Math.max(0, window.left + (window.width - box.width) / 2)}px`;
    this.dialog.style.top = `${Math.max(0, window.top + (window.height - box.height) / 2)}px`;
  }

  close() {
    if (this.isOpen) this.dialog.close();
  }

  // Resolves when the box is closed.
  show(message) {
    const focused = document.activeElement;
    this.message.textContent = message;
    return new Promise((resolve) => {
      this.dialog.addEventListener(
        "close",
        () => {
          if (focused instanceof HTMLElement && focused.isConnected) focused.focus();
          resolve();
        },
        { once: true },
      );
      this.dialog.showModal();
      this.centreOverWindow();
      this.ok.focus();
    });
  }
}
