// The calculation, compiled to WebAssembly from the program's own C++ (web/page_exports.cpp):
// Calculate on the five field texts, and what it showed, read back in one piece.

// The numbers of the shown texts, as page_exports.cpp gives them.
const kDistance = 0;
const kMarkerCount = 1;
const kDirection = 2;
const kError = 3;

export class Calculation {
  // `module` is the instantiated WebAssembly module (createRumbalisCore's result).
  constructor(module) {
    this.module = module;
    this.encoder = new TextEncoder();
    // fatal: a text the calculation made is UTF-8 through and through.
    this.decoder = new TextDecoder("utf-8", { fatal: true });
  }

  // Runs Calculate on the field texts. Returns what the run showed, each part only when it got
  // that far: { listCleared, distance, markerCount, direction, lines, listText, error }. `lines`
  // holds the code list's lines (without line breaks), `listText` the same as one text with a
  // carriage return and a line feed after each; `error`, the message of the error that ended
  // the run, full stop included.
  calculate(startLon, startLat, arrivalLon, arrivalLat, markerName) {
    const m = this.module;
    // Lone surrogates become U+FFFD: the calculation gets well-formed UTF-8.
    const texts = [startLon, startLat, arrivalLon, arrivalLat, markerName].map((text) =>
      this.encoder.encode(text),
    );
    const total = texts.reduce((sum, bytes) => sum + bytes.length, 0);
    const input = m._RumbalisInputArea(total);
    let at = input;
    for (const bytes of texts) {
      m.HEAPU8.set(bytes, at);
      at += bytes.length;
    }
    const failed = m._RumbalisCalculate(...texts.map((bytes) => bytes.length)) !== 0;
    try {
      return {
        listCleared: m._RumbalisListCleared() !== 0,
        distance: this.shownText(kDistance),
        markerCount: this.shownText(kMarkerCount),
        direction: this.shownText(kDirection),
        ...this.list(),
        error: failed ? this.shownText(kError) : null,
      };
    } finally {
      m._RumbalisReleaseList();
    }
  }

  // A Calculate of its own that shows nothing, through the same steps: the lines it gives.
  warmUp() {
    this.module._RumbalisWarmUp();
    try {
      return this.list().lines;
    } finally {
      this.module._RumbalisReleaseList();
    }
  }

  shownText(which) {
    const m = this.module;
    const pointer = m._RumbalisShownText(which);
    if (pointer === 0) return null;
    return this.decode(pointer, m._RumbalisShownTextLength(which));
  }

  // The whole list comes over as one text and the starts of its lines: one decoding, then each
  // line a slice of that text.
  list() {
    const m = this.module;
    const listText = this.decode(m._RumbalisListText(), m._RumbalisListTextLength());
    const count = m._RumbalisLineStartCount();
    const first = m._RumbalisLineStarts() >>> 2;
    const starts = m.HEAPU32.subarray(first, first + count);
    const lines = new Array(Math.max(count - 1, 0));
    for (let i = 0; i < lines.length; ++i) {
      lines[i] = listText.slice(starts[i], starts[i + 1] - 2); // without the line break
    }
    return { lines, listText };
  }

  decode(pointer, length) {
    return length === 0 ? "" : this.decoder.decode(this.module.HEAPU8.subarray(pointer, pointer + length));
  }
}
