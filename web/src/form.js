// The window's form on the page: its controls by their names, and the four commands, each with
// the effects and the focus that it has in the window (ui/unit7.cpp).
import { copyToClipboard } from "./clipboard.js";

export class Form {
  constructor(document, calculation, codeList, errorBox) {
    for (const name of ["Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Label13", "Label14", "Label17"]) {
      this[name] = document.getElementById(name);
    }
    this.calculation = calculation; // a promise until the WebAssembly is ready
    this.Memo1 = codeList;
    this.errorBox = errorBox;
  }

  // Calcular: the three values and the code list, from the five fields.
  async Button1Click() {
    const calculation = await this.calculation;
    const shown = calculation.calculate(
      this.Edit1.value, this.Edit2.value, this.Edit3.value, this.Edit4.value, this.Edit6.value);
    // What the run showed before an error stands, as in the window.
    if (shown.listCleared) this.Memo1.setLines(shown.lines, shown.listText);
    if (shown.distance !== null) this.Label17.textContent = shown.distance;
    if (shown.markerCount !== null) this.Label14.textContent = shown.markerCount;
    if (shown.direction !== null) this.Label13.textContent = shown.direction;
    if (shown.error !== null) await this.errorBox.show(shown.error);
  }

  // Limpiar Todo: the five fields, the list and the three values emptied, with no way back.
  Button2Click() {
    for (const field of [this.Edit1, this.Edit2, this.Edit3, this.Edit4, this.Edit6]) field.value = "";
    this.Memo1.empty();
    for (const label of [this.Label13, this.Label14, this.Label17]) label.textContent = "";
  }

  // Copiar código: the whole list selected and put on the clipboard, the focus in the list.
  async Button3Click() {
    this.Memo1.selectAll();
    const copied = copyToClipboard(this.Memo1.textForClipboard());
    this.Memo1.focus();
    try {
      await copied;
    } catch (error) {
      // The list stays selected for the browser's own copy keys.
      console.warn(`Copiar código: ${error.message}`);
    }
  }

  // Próximo Tramo: the arrival becomes the start of the next segment.
  Button4Click() {
    this.Edit1.value = this.Edit3.value;
    this.Edit2.value = this.Edit4.value;
    this.Edit3.value = "";
    this.Edit4.value = "";
    this.Memo1.empty();
    this.Edit6.value = "";
  }

  // Whatever a command raises ends in the error box; no command ends the page.
  async run(command) {
    try {
      await this[command]();
    } catch (error) {
      console.error(error);
      await this.errorBox.show(error instanceof RangeError ? "Memoria insuficiente." : "Error desconocido.");
    }
  }
}
