// The page's controls, as the window's commands (run in the WebAssembly module) use them: the
// commands and their rules are the program's C++, and this does what only the browser can do
// with its elements. The module calls `operate` and `fieldText`; the numbers are those of
// web/page_controls.cpp.
import { copyToClipboard } from "./clipboard.js";

const kFields = ["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"];
const kValueLabels = ["Label13", "Label14", "Label17"];

export class PageControls {
  constructor(document, codeList, errorBox) {
    this.fields = kFields.map((name) => document.getElementById(name));
    this.labels = kValueLabels.map((name) => document.getElementById(name));
    this.codeList = codeList;
    this.errorBox = errorBox;
    // fatal: a text the program made is UTF-8 through and through.
    this.decoder = new TextDecoder("utf-8", { fatal: true });
    const text = (bytes) => (bytes.length === 0 ? "" : this.decoder.decode(bytes));
    this.operations = [
      (field, bytes) => (this.fields[field].value = text(bytes)),
      (label, bytes) => (this.labels[label].textContent = text(bytes)),
      () => this.codeList.empty(),
      (_, bytes) => this.codeList.appendLines(text(bytes)),
      () => this.codeList.selectAll(),
      () => this.copy(),
      () => this.codeList.focus(),
      (_, bytes) => this.errorBox.show(text(bytes)),
      (_, bytes) => this.codeList.warmUp(text(bytes)),
    ];
  }

  fieldText(field) {
    return this.fields[field].value;
  }

  // `bytes` views the module's memory: they are read before anything else runs.
  operate(operation, which, bytes) {
    this.operations[operation](which, bytes);
  }

  // The clipboard is asynchronous; a refusal leaves the list selected for the browser's own
  // copy keys.
  copy() {
    copyToClipboard(this.codeList.textForClipboard()).catch((error) =>
      console.warn(`Copiar código: ${error.message}`),
    );
  }
}
