// The page's controls, as the window's commands (run in the WebAssembly module) use them: the
// commands and their rules are the program's C++, and this does what only the browser can do
// with its elements. The module calls `operate` and `fieldText`; the numbers of the operations
// and of the controls are the C++'s, from the same table (page_table.js, made from the layout).
import { kFields, kOperations, kValueLabels } from "page-table";
import { copyToClipboard } from "./clipboard.js";

export class PageControls {
  // `copyRefused()` tells the module that the browser refused Copy code's list.
  constructor(document, codeList, errorBox, copyRefused) {
    this.fields = kFields.map((name) => document.getElementById(name));
    this.labels = kValueLabels.map((name) => document.getElementById(name));
    this.codeList = codeList;
    this.errorBox = errorBox;
    this.copyRefused = copyRefused;
    // fatal: a text the program made is UTF-8 through and through.
    this.decoder = new TextDecoder("utf-8", { fatal: true });
    const text = (bytes) => (bytes.length === 0 ? "" : this.decoder.decode(bytes));
    const byName = {
      SetFieldText: (field, bytes) => (this.fields[field].value = text(bytes)),
      SetLabelText: (label, bytes) => (this.labels[label].textContent = text(bytes)),
      EmptyCodeList: () => this.codeList.empty(),
      AppendCodeLines: (_, bytes) => this.codeList.appendLines(text(bytes)),
      SelectWholeCodeList: () => this.codeList.selectAll(),
      CopyCodeListSelection: () => this.copy(),
      FocusCodeList: () => this.codeList.focus(),
      ShowError: (_, bytes) => this.errorBox.show(text(bytes)),
      WarmUpCodeLines: (_, bytes) => this.codeList.warmUp(text(bytes)),
    };
    this.operations = [];
    for (const [name, number] of Object.entries(kOperations)) this.operations[number] = byName[name];
  }

  fieldText(field) {
    return this.fields[field].value;
  }

  // `bytes` views the module's memory: they are read before anything else runs.
  operate(operation, which, bytes) {
    this.operations[operation](which, bytes);
  }

  // The clipboard is asynchronous: a refusal comes after the command, and the module's error
  // box says so as every window's does. The list stays selected, to be copied again.
  copy() {
    copyToClipboard(this.codeList.textForClipboard()).catch(() => this.copyRefused());
  }
}
