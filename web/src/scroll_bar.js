// One of the code list's scroll bars, drawn by the page as the window draws and runs its own:
// an arrow at each end, a track, and a thumb whose length shows how much of the list is in
// view. Browsers draw an element's scroll bars their own way, if at all (Firefox leaves a blank
// strip), so the list's scroller hides its own and these stand beside it in every browser.
//
// Lengths and times are the window's: 16-pixel arrows, a thumb of at least 9 pixels, and a
// press on an arrow or the track that repeats after half a second, every 50 ms.

const kArrowSize = 16;
const kShortestThumb = 9;
const kRepeatDelay = 500;
const kRepeatInterval = 50;
// A thumb dragged further than this from the bar, any side, goes back to where it started.
const kDragReach = 60;

const kAxes = {
  vertical: {
    position: "scrollTop", extent: "scrollHeight", client: "clientHeight", pointer: "clientY",
    start: "top", length: "height", wheel: "deltaY",
    arrows: ["up", "down"],
  },
  horizontal: {
    position: "scrollLeft", extent: "scrollWidth", client: "clientWidth", pointer: "clientX",
    start: "left", length: "width", wheel: "deltaX",
    arrows: ["left", "right"],
  },
};

// The arrows pixel for pixel, 7 pixels across, at their place in the 16-pixel button: each
// row a run of [column, row, length] along the arrow's width.
const kArrowRuns = {
  up: [[7, 6, 1], [6, 7, 3], [5, 8, 5], [4, 9, 7]],
  down: [[4, 6, 7], [5, 7, 5], [6, 8, 3], [7, 9, 1]],
  left: [[6, 7, 1], [7, 6, 3], [8, 5, 5], [9, 4, 6]],
  right: [[6, 4, 7], [7, 5, 5], [8, 6, 3], [9, 7, 1]],
};

function arrowPath(direction, offset) {
  const vertical = direction === "up" || direction === "down";
  return kArrowRuns[direction]
    .map(([x, y, run]) => (vertical
      ? `M${x + offset} ${y + offset}h${run}v1h-${run}z`
      : `M${x + offset} ${y + offset}v${run}h1v-${run}z`))
    .join("");
}

// The arrow in black; with nothing to scroll, in grey over a white copy one pixel down and
// right (the stylesheet shows one or the other).
function arrowImage(direction) {
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.setAttribute("width", kArrowSize);
  svg.setAttribute("height", kArrowSize);
  svg.setAttribute("shape-rendering", "crispEdges");
  svg.setAttribute("aria-hidden", "true");
  svg.innerHTML =
    `<path class="arrow-enabled" d="${arrowPath(direction, 0)}"/>` +
    `<path class="arrow-disabled-shadow" d="${arrowPath(direction, 1)}"/>` +
    `<path class="arrow-disabled" d="${arrowPath(direction, 0)}"/>`;
  return svg;
}

function element(className, parent) {
  const made = document.createElement("div");
  made.className = className;
  parent.append(made);
  return made;
}

export class ScrollBar {
  // `scroller` is the element that scrolls; `axis` "vertical" or "horizontal". `units()`
  // tells the list's length and how much of it is in view as the window counts them (lines,
  // or pixels): { total, page, size }, `size` the pixels of one unit. An arrow scrolls
  // `arrowStep` pixels, one unit when not given; a page `pageStep(page)` pixels, the units in
  // view when not given.
  constructor(scroller, axis, parent, { units, arrowStep = null, pageStep = null }) {
    this.scroller = scroller;
    this.axis = kAxes[axis];
    this.units = units;
    this.fixedArrowStep = arrowStep;
    this.pageStepOf = pageStep;
    this.bar = element(`scroll-bar ${axis}`, parent);
    this.bar.setAttribute("aria-hidden", "true"); // the list itself scrolls by the keyboard
    const [back, forward] = this.axis.arrows;
    this.backArrow = element(`scroll-arrow ${back}`, this.bar);
    this.backArrow.append(arrowImage(back));
    this.track = element("scroll-track", this.bar);
    this.pressedPage = element("scroll-page", this.track);
    this.thumb = element("scroll-thumb", this.track);
    this.forwardArrow = element(`scroll-arrow ${forward}`, this.bar);
    this.forwardArrow.append(arrowImage(forward));
    this.geometry = null;
    this.press = null;

    // The bars take no focus and select nothing, as the window's.
    this.bar.addEventListener("mousedown", (event) => event.preventDefault());
    this.bar.addEventListener("pointerdown", (event) => this.pointerDown(event));
    this.bar.addEventListener("pointermove", (event) => this.pointerMove(event));
    this.bar.addEventListener("pointerup", () => this.release());
    this.bar.addEventListener("pointercancel", () => this.release());
    this.bar.addEventListener("lostpointercapture", () => this.release());
    this.bar.addEventListener("wheel", (event) => this.wheel(event), { passive: false });
    scroller.addEventListener("scroll", () => this.placeThumb(), { passive: true });
  }

  // Reads the scroller's sizes, after the list's length or size changed: call it where the
  // layout is read anyway (the editor's measuring), then draw().
  measure() {
    const { total, page, size } = this.units();
    const barLength = this.bar.getBoundingClientRect()[this.axis.length];
    const maxScroll = Math.max(0, this.scroller[this.axis.extent] - this.scroller[this.axis.client]);
    this.geometry = { total, page, size, maxScroll, track: Math.max(0, barLength - 2 * kArrowSize) };
  }

  get arrowStep() {
    return this.fixedArrowStep ?? this.geometry.size;
  }

  // The thumb's length as the window computes it: the share of the list in view, in whole
  // pixels, never shorter than the shortest thumb; none when there is nothing to scroll.
  thumbLength() {
    if (!this.geometry) return null;
    const { total, page, track, maxScroll } = this.geometry;
    const range = total - page;
    if (range <= 0 || maxScroll <= 0) return null;
    return Math.min(track, Math.max(kShortestThumb, Math.floor((page * track) / total)));
  }

  // Draws the bar for the scroller's sizes and position.
  draw() {
    const length = this.thumbLength();
    this.bar.classList.toggle("disabled", length === null);
    this.thumb.style[this.axis.length] = `${length ?? 0}px`;
    this.placeThumb();
  }

  placeThumb() {
    if (!this.geometry) return;
    const length = this.thumbLength();
    if (length === null) return;
    const { track, maxScroll } = this.geometry;
    const at = Math.min(1, this.scroller[this.axis.position] / maxScroll);
    this.thumbStart = Math.round(at * (track - length));
    this.thumb.style[this.axis.start] = `${this.thumbStart}px`;
    if (this.press?.page) this.showPressedPage();
  }

  scrollBy(pixels) {
    this.scroller[this.axis.position] += pixels;
    this.placeThumb();
  }

  pointerDown(event) {
    if (event.button !== 0 || this.thumbLength() === null) return;
    event.preventDefault();
    this.bar.setPointerCapture(event.pointerId);
    const pointer = event[this.axis.pointer];
    if (event.target.closest(".scroll-thumb")) {
      this.press = {
        drag: true,
        grabbedAt: pointer - this.thumb.getBoundingClientRect()[this.axis.start],
        startPosition: this.scroller[this.axis.position],
      };
      return;
    }
    const arrow = event.target.closest(".scroll-arrow");
    if (arrow) {
      const step = (arrow === this.backArrow ? -1 : 1) * this.arrowStep;
      this.press = { target: arrow, action: () => this.scrollBy(step) };
      arrow.classList.add("pressed");
    } else {
      const page = pointer < this.thumb.getBoundingClientRect()[this.axis.start] ? -1 : 1;
      this.press = { target: this.track, page, pointer, action: () => this.pageTowardsPointer() };
      this.showPressedPage();
    }
    this.press.over = true;
    this.press.action();
    this.press.timer = setTimeout(() => this.repeat(), kRepeatDelay);
  }

  repeat() {
    if (!this.press) return;
    if (this.press.over) this.press.action();
    this.press.timer = setTimeout(() => this.repeat(), kRepeatInterval);
  }

  // A page towards the pointer, until the thumb is under it.
  pageTowardsPointer() {
    const thumb = this.thumb.getBoundingClientRect();
    const { page, pointer } = this.press;
    const reached = page < 0 ? pointer >= thumb[this.axis.start] : pointer < thumb[this.axis.start] + thumb[this.axis.length];
    if (!reached) this.scrollBy(page * this.pagePixels());
  }

  pagePixels() {
    const { page, size } = this.geometry;
    return this.pageStepOf ? this.pageStepOf(page * size) : page * size;
  }

  showPressedPage() {
    const { page } = this.press;
    const thumbEnd = this.thumbStart + this.thumbLength();
    this.pressedPage.style[this.axis.start] = `${page < 0 ? 0 : thumbEnd}px`;
    this.pressedPage.style[this.axis.length] = `${page < 0 ? this.thumbStart : this.geometry.track - thumbEnd}px`;
    this.pressedPage.classList.add("pressed");
  }

  pointerMove(event) {
    if (!this.press) return;
    const pointer = event[this.axis.pointer];
    if (!this.press.drag) {
      const box = this.press.target.getBoundingClientRect();
      this.press.over = event.clientX >= box.left && event.clientX < box.right &&
        event.clientY >= box.top && event.clientY < box.bottom;
      if (this.press.page) this.press.pointer = pointer;
      return;
    }
    const bar = this.bar.getBoundingClientRect();
    const { clientX: x, clientY: y } = event;
    const reached = x >= bar.left - kDragReach && x < bar.right + kDragReach &&
      y >= bar.top - kDragReach && y < bar.bottom + kDragReach;
    if (!reached) {
      this.scroller[this.axis.position] = this.press.startPosition;
    } else {
      const span = this.geometry.track - this.thumbLength();
      const trackStart = bar[this.axis.start] + kArrowSize;
      const thumbStart = Math.min(span, Math.max(0, pointer - this.press.grabbedAt - trackStart));
      this.scroller[this.axis.position] = span > 0 ? (thumbStart / span) * this.geometry.maxScroll : 0;
    }
    this.placeThumb();
  }

  release() {
    if (!this.press) return;
    clearTimeout(this.press.timer);
    this.press.target?.classList.remove("pressed");
    this.pressedPage.classList.remove("pressed");
    this.press = null;
  }

  // The wheel over a bar scrolls the list along the bar, as the window's does.
  wheel(event) {
    const delta = event[this.axis.wheel] || event.deltaY;
    if (!delta || !this.geometry) return;
    event.preventDefault();
    const lines = event.deltaMode === WheelEvent.DOM_DELTA_LINE;
    this.scrollBy(lines ? delta * this.arrowStep : delta);
  }
}
