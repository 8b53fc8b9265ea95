// The error box: a modal dialog with the stop sign, the message and OK, titled with the
// program's name, over the middle of the window. Return or Escape closes it; the control that
// had the focus gets it back.
export class ErrorBox {
  constructor(dialog, window) {
    this.dialog = dialog;
    this.window = window;
    this.message = dialog.querySelector(".error-message");
    this.ok = dialog.querySelector(".error-ok");
    this.ok.addEventListener("click", () => this.dialog.close());
  }

  get isOpen() {
    return this.dialog.open;
  }

  centreOverWindow() {
    const window = this.window.getBoundingClientRect();
    const box = this.dialog.getBoundingClientRect();
    this.dialog.style.left = `${Math.max(0, window.left + (window.width - box.width) / 2)}px`;
    this.dialog.style.top = `${Math.max(0, window.top + (window.height - box.height) / 2)}px`;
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
