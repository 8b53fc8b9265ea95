// The code list (Memo1): an editor that draws only the lines in view, so a list of hundreds of
// thousands of lines shows at once. The user can edit it as in the window. Its element answers
// `value` as a text area would: the whole text, lines ended by line feeds.
import { EditorSelection, EditorState, Text, Transaction } from "@codemirror/state";
import { EditorView, keymap } from "@codemirror/view";
import { history, historyKeymap, insertNewline, standardKeymap } from "@codemirror/commands";
import { kAccessibleNames, kCodeList, kHorizontalPageFraction } from "page-table";
import { ScrollBar } from "./scroll_bar.js";
import { kAverageCharacterWidth, windowSelection } from "./window_selection.js";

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
    this.scrollBars = this.makeScrollBars();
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
    const attributes = { "aria-label": kAccessibleNames[kCodeList] };
    if (this.tabIndex !== null) attributes.tabindex = this.tabIndex;
    return EditorState.create({
      doc,
      extensions: [
        history(),
        keymap.of(kKeys),
        EditorView.contentAttributes.of(attributes),
        windowSelection(),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) this.copyText = null;
          if (update.geometryChanged) this.drawScrollBars();
        }),
      ],
    });
  }

  // The steps of every window's code list, as the Windows multi-line box takes them. The
  // vertical bar counts lines: a page is the lines wholly in view, and an arrow scrolls one line.
  // The horizontal one counts pixels: an arrow scrolls an average character, a page a third of
  // the width in view, in whole average characters.
  makeScrollBars() {
    const scroller = this.view.scrollDOM;
    const bars = [
      new ScrollBar(scroller, "vertical", this.element, {
        units: () => {
          const size = this.view.defaultLineHeight;
          return { total: this.view.state.doc.lines, page: Math.floor(scroller.clientHeight / size), size };
        },
      }),
      new ScrollBar(scroller, "horizontal", this.element, {
        units: () => ({ total: scroller.scrollWidth, page: scroller.clientWidth, size: 1 }),
        arrowStep: kAverageCharacterWidth,
        pageStep: (page) => {
          const characters = Math.floor(page / kHorizontalPageFraction / kAverageCharacterWidth);
          return Math.max(1, characters) * kAverageCharacterWidth;
        },
      }),
    ];
    const corner = document.createElement("div");
    corner.className = "scroll-corner";
    this.element.append(corner);
    // The list's width is known once its lines are laid out, after the change that made them.
    new ResizeObserver(() => this.drawScrollBars()).observe(this.view.contentDOM);
    return bars;
  }

  // With the editor's next reading of the layout, not one of its own.
  drawScrollBars() {
    this.view.requestMeasure({
      key: this.scrollBars,
      read: () => this.scrollBars.forEach((bar) => bar.measure()),
      write: () => this.scrollBars.forEach((bar) => bar.draw()),
    });
  }

  // Lines added at the end of the list: `text` holds them, each followed by a carriage return
  // and a line feed. The program's additions leave nothing for Undo. Added to an empty list,
  // `text` is kept as the list's copy for the clipboard until the user's first edit, so that a
  // long list is not put together again.
  appendLines(text) {
    const doc = this.view.state.doc;
    if (doc.length === 0) {
      this.setDoc(documentOf(text));
      this.copyText = text;
      return;
    }
    this.view.dispatch({
      changes: { from: doc.length, insert: documentOf(text) },
      annotations: Transaction.addToHistory.of(false),
    });
  }

  setText(text) {
    this.setDoc(Text.of(text.split(/\r\n?|\n/)));
  }

  setDoc(doc) {
    this.view.setState(this.stateOf(doc));
    this.copyText = null;
    this.drawScrollBars();
  }

  // Makes an editor document of a list and drops it: the browser compiles that work at its best
  // before the first long list.
  warmUp(text) {
    return EditorState.create({ doc: documentOf(text) }).doc.lines;
  }

  empty() {
    this.setDoc(Text.empty);
  }

  // The whole text with a carriage return and a line feed for every line break, as the window
  // copies it.
  textForClipboard() {
    if (this.copyText !== null) return this.copyText;
    const doc = this.view.state.doc;
    return doc.sliceString(0, doc.length, "\r\n");
  }

  // The caret at the start, as the window leaves it.
  selectAll() {
    this.view.dispatch({ selection: EditorSelection.single(this.view.state.doc.length, 0) });
  }

  focus() {
    this.view.focus();
  }
}

// The editor document of a text in which each line is followed by a carriage return and a line
// feed: its lines, then the empty line after the last line break, where the caret can go.
function documentOf(text) {
  return Text.of(text.split("\r\n"));
}
