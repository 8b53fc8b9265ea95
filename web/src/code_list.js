// The code list (Memo1): an editor that draws only the lines in view, so a list of hundreds of
// thousands of lines shows at once. The user can edit it as in the window. Its element answers
// `value` as a text area would: the whole text, lines ended by line feeds.
import { EditorSelection, EditorState, Text, Transaction } from "@codemirror/state";
import { EditorView, keymap } from "@codemirror/view";
import { history, historyKeymap, insertNewline, standardKeymap } from "@codemirror/commands";

// Return breaks the line and nothing more: no indentation is carried over.
const kKeys = [{ key: "Enter", run: insertNewline }, ...standardKeymap, ...historyKeymap];

export class CodeList {
  // `element` is the list's place in the window; its tab position and start text come from the
  // layout (data-start-text).
  constructor(element) {
    this.element = element;
    this.tabIndex = element.getAttribute("tabindex");
    element.removeAttribute("tabindex"); // the editing surface inside takes the keyboard
    this.view = new EditorView({ parent: element });
    this.setText(element.dataset.startText ?? "");
    const list = this;
    Object.defineProperties(element, {
      value: {
        get: () => list.view.state.doc.toString(),
        set: (text) => list.setText(String(text)),
        configurable: true,
      },
      selectionStart: { get: () => list.view.state.selection.main.from, configurable: true },
      selectionEnd: { get: () => list.view.state.selection.main.to, configurable: true },
    });
  }

  // A fresh state: the program's changes leave nothing for Undo, as in the window.
  stateOf(doc) {
    const attributes = { "aria-label": "Marcadores" };
    if (this.tabIndex !== null) attributes.tabindex = this.tabIndex;
    return EditorState.create({
      doc,
      extensions: [
        history(),
        keymap.of(kKeys),
        EditorView.contentAttributes.of(attributes),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) this.copyText = null;
          if (update.geometryChanged) this.showScrollState();
        }),
      ],
    });
  }

  // A scroll bar with nothing to scroll shows no thumb and grey arrows, as in the window.
  showScrollState() {
    const scroller = this.view.scrollDOM;
    this.element.classList.toggle("scrolls-vertically", scroller.scrollHeight > scroller.clientHeight);
    this.element.classList.toggle("scrolls-horizontally", scroller.scrollWidth > scroller.clientWidth);
  }

  // The lines, each followed by a line break, as the window's list holds them. `copyText`, when
  // given, is the same list as Copiar código puts it on the clipboard: it is kept until the
  // user's first edit, so that a long list is not put together again.
  setLines(lines, copyText = null) {
    this.setDoc(Text.of(lines.length ? [...lines, ""] : [""]));
    this.copyText = copyText;
  }

  // Lines added at the end of the list: `text` holds them, each followed by a carriage return
  // and a line feed. The program's additions leave nothing for Undo.
  appendLines(text) {
    const lines = linesOf(text);
    const doc = this.view.state.doc;
    if (doc.length === 0) {
      this.setLines(lines, text);
      return;
    }
    this.view.dispatch({
      changes: { from: doc.length, insert: Text.of([...lines, ""]) },
      annotations: Transaction.addToHistory.of(false),
    });
  }

  setText(text) {
    this.setDoc(Text.of(text.split(/\r\n?|\n/)));
  }

  setDoc(doc) {
    this.view.setState(this.stateOf(doc));
    this.copyText = null;
    this.showScrollState();
  }

  // Makes an editor document of a list and drops it: the browser compiles that work at its best
  // before the first long list.
  warmUp(text) {
    return EditorState.create({ doc: Text.of([...linesOf(text), ""]) }).doc.lines;
  }

  empty() {
    this.setLines([]);
  }

  // The whole text with a carriage return and a line feed for every line break, as the window
  // copies it.
  textForClipboard() {
    if (this.copyText !== null) return this.copyText;
    const doc = this.view.state.doc;
    return doc.sliceString(0, doc.length, "\r\n");
  }

  selectAll() {
    this.view.dispatch({ selection: EditorSelection.single(0, this.view.state.doc.length) });
  }

  focus() {
    this.view.focus();
  }
}

// The lines of a text in which each line is followed by a carriage return and a line feed.
function linesOf(text) {
  const lines = text.split("\r\n");
  lines.pop(); // what follows the last line break
  return lines;
}
