// The code list's selection as the window draws it, the same in every browser: the selected
// text white on the window's selection blue, each line's block running past the end of its
// text by the width of an average character where its line break is selected (a whole list
// selected shows as one even block), and a one-pixel caret, drawn at the head of a selection
// too. A browser's own selection has its own blue and stops where each line's text does.
import { RangeSetBuilder } from "@codemirror/state";
import { Decoration, RectangleMarker, ViewPlugin, drawSelection, layer } from "@codemirror/view";

// The window's font's average character width, in pixels: what a selected line break shows.
export const kAverageCharacterWidth = 7;
// The window's caret blinks on and off each half second.
const kCaretBlinkCycle = 1000;

const selectedText = Decoration.mark({ class: "cm-window-selected-text" });

// The parts of the lines on screen that a selection covers.
function* selectedSpans(view) {
  const { ranges } = view.state.selection;
  for (const line of view.viewportLineBlocks) {
    for (const range of ranges) {
      if (range.empty || range.to < line.from || range.from > line.to) continue;
      yield {
        line,
        from: Math.max(range.from, line.from),
        to: Math.min(range.to, line.to),
        lineBreak: range.to > line.to,
      };
    }
  }
}

function textMarks(view) {
  const marks = new RangeSetBuilder();
  for (const { from, to } of selectedSpans(view)) if (from < to) marks.add(from, to, selectedText);
  return marks.finish();
}

const whiteText = ViewPlugin.fromClass(
  class {
    constructor(view) {
      this.decorations = textMarks(view);
    }

    update(update) {
      if (update.docChanged || update.selectionSet || update.viewportChanged) {
        this.decorations = textMarks(update.view);
      }
    }
  },
  { decorations: (plugin) => plugin.decorations },
);

// Blocks of whole pixels, one per line, over the window's line boxes: they start at the top of
// the list, where the stylesheet draws the text a pixel higher (its negative top margin).
const blueBlocks = layer({
  above: false,
  class: "cm-window-selection",
  markers(view) {
    const scroller = view.scrollDOM.getBoundingClientRect();
    const baseLeft = scroller.left - view.scrollDOM.scrollLeft;
    const baseTop = scroller.top - view.scrollDOM.scrollTop + parseFloat(getComputedStyle(view.contentDOM).marginTop);
    const blocks = [];
    for (const { line, from, to, lineBreak } of selectedSpans(view)) {
      const start = view.coordsAtPos(from, 1);
      const end = view.coordsAtPos(to, -1);
      if (!start || !end) continue;
      const left = Math.round(start.left - baseLeft);
      const right = Math.round(end.right - baseLeft) + (lineBreak ? kAverageCharacterWidth : 0);
      const top = Math.round(view.documentTop + line.top - baseTop);
      blocks.push(new RectangleMarker("cm-window-selection-block", left, top, right - left, line.height));
    }
    return blocks;
  },
  update: (update) => update.docChanged || update.selectionSet || update.viewportChanged || update.geometryChanged,
});

export function windowSelection() {
  // drawSelection hides the browser's selection and caret and draws the caret; its own
  // selection layer is hidden by the stylesheet in favour of the blocks above.
  return [drawSelection({ cursorBlinkRate: kCaretBlinkCycle }), whiteText, blueBlocks];
}
