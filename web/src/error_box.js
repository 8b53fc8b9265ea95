// The error box: a modal dialog with the stop sign, the message and OK, titled with the
// program's name. Return or Escape closes it; the control that had the focus gets it back.
export class ErrorBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.message = dialog.querySelector(".error-message");
    this.ok = dialog.querySelector(".error-ok");
    this.ok.addEventListener("click", () => this.dialog.close());
  }

  get isOpen() {
    return this.dialog.open;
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
      this.ok.focus();
    });
  }
}
