// The page drawn as the window is drawn: a screenshot of the page beside a screenshot of the
// real window (reference/, made by make_window_reference.sh), as it opens, after Calcular on the
// worked example, after Copiar código (the selection), and with a long and a wide list (the
// scroll bars' thumbs). The page's screenshots are kept in the build (screenshots/, one name per
// browser) to look at.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { clickControl, engine, fillFields, startPageUnderTest, stopPageUnderTest } from "./support/browser.mjs";

const referenceFolder = new URL("reference/", import.meta.url);
const screenshotFolder = process.env.RUMBALIS_SCREENSHOTS;
const layoutFile = readFileSync(process.env.RUMBALIS_UI, "utf8");

let browser, server, page;
before(async () => {
  ({ server, browser, page } = await startPageUnderTest());
  mkdirSync(screenshotFolder, { recursive: true });
});
after(() => stopPageUnderTest({ server, browser }));

async function screenshotOfWindow(name) {
  await page.mouse.move(700, 500); // away from the controls, as for the window's screenshots
  await page.evaluate(() => document.fonts.ready);
  const png = await page.screenshotOf("#Form1");
  writeFileSync(join(screenshotFolder, `page-${engine}-${name}.png`), png);
  return png;
}

// Where each control of the layout draws its text: its box, labels widened to their text.
function textRegions() {
  return page.evaluate((layoutText) => {
    const ui = new DOMParser().parseFromString(layoutText, "application/xml");
    const form = document.getElementById("Form1").getBoundingClientRect();
    const regions = [];
    for (const widget of ui.querySelectorAll("widget widget")) {
      const name = widget.getAttribute("name");
      const kind = widget.getAttribute("class");
      const element = kind === "QGroupBox" ? document.getElementById(`${name}-title`) : document.getElementById(name);
      const r = element.getBoundingClientRect();
      // Inside the frames of boxes and buttons; around the text of labels.
      const inset = kind === "QLabel" || kind === "QGroupBox" ? -1 : kind === "CodeList" ? 3 : 2;
      const underlined = widget.querySelector(":scope > property[name=font] underline")?.textContent === "true";
      regions.push({ name, underlined, x: r.left - form.left + inset, y: r.top - form.top + inset,
        width: r.width - 2 * inset, height: r.height - 2 * inset });
    }
    return regions;
  }, layoutFile);
}

// How far the ink of a text may stand from the window's, in pixels. Chromium and Firefox draw
// the window's glyphs where the window does, shaded their own way. WebKitGTK sets each glyph at a
// whole-pixel advance (a long line runs longer: the heading by 5 pixels) and a fraction of a
// pixel lower, so that its thin strokes (a minus sign) come out too light to count as ink.
const kTextAllowance = { chromium: 1, firefox: 1, webkit: 6 }[engine];

// Both images decoded in the browser; per region, the box of the ink of the text in each (dark
// pixels, or light ones over the selection's blue); over the whole window away from the text
// (by `allowance` pixels), the pixels that differ by more than a quarter of the grey scale;
// and per row, the last pixel of the selection's blue.
function compareImages(pageImage, windowImage, regions, allowance) {
  return page.evaluate(async (a, b, regions, allowance) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const grey = new Uint8Array(bitmap.width * bitmap.height);
      const inked = new Uint8Array(grey.length);
      const selected = new Uint8Array(grey.length);
      for (let i = 0; i < grey.length; ++i) {
        const [r, g, b] = [data[4 * i], data[4 * i + 1], data[4 * i + 2]];
        grey[i] = (r * 299 + g * 587 + b * 114) / 1000;
        // White text over the blue is shaded towards it.
        inked[i] = grey[i] < 100 || (grey[i] >= 150 && b - r > 24) ? 1 : 0;
        // The window's selection blue, #308cc6.
        selected[i] = Math.abs(r - 0x30) <= 8 && Math.abs(g - 0x8c) <= 8 && Math.abs(b - 0xc6) <= 8 ? 1 : 0;
      }
      const lastSelected = [];
      for (let row = 0; row < bitmap.height; ++row) {
        let last = null;
        for (let column = 0; column < bitmap.width; ++column) if (selected[row * bitmap.width + column]) last = column;
        lastSelected.push(last);
      }
      return { width: bitmap.width, height: bitmap.height, grey, inked, selected, lastSelected };
    };
    const [shown, window] = [await pixels(a), await pixels(b)];
    const ink = (image, { x, y, width, height }) => {
      let box = null;
      for (let row = Math.max(0, Math.round(y)); row < Math.min(image.height, Math.round(y + height)); ++row) {
        for (let column = Math.max(0, Math.round(x)); column < Math.min(image.width, Math.round(x + width)); ++column) {
          if (!image.inked[row * image.width + column]) continue;
          box = box ?? { left: column, top: row, right: column, bottom: row };
          box.left = Math.min(box.left, column);
          box.right = Math.max(box.right, column);
          box.top = Math.min(box.top, row);
          box.bottom = Math.max(box.bottom, row);
        }
      }
      return box;
    };
    // The gaps in an underlined text's lowest row of ink, its underline.
    const underlineGaps = (image, box) => {
      let gaps = 0;
      for (let column = box.left; column <= box.right; ++column) gaps += 1 - image.inked[box.bottom * image.width + column];
      return gaps;
    };
    const inks = regions.map((region) => {
      const [shownInk, windowInk] = [ink(shown, region), ink(window, region)];
      const gaps = region.underlined && shownInk && windowInk ? [underlineGaps(shown, shownInk), underlineGaps(window, windowInk)] : null;
      return { name: region.name, shown: shownInk, window: windowInk, underlineGaps: gaps };
    });
    // Outside the text, where the two programs' glyphs differ in their shading, the frames,
    // bevels, scroll bars and backgrounds: pixel against pixel.
    const text = new Uint8Array(shown.grey.length);
    for (const { shown: a, window: b } of inks) {
      if (a === null || b === null) continue;
      for (let row = Math.min(a.top, b.top) - allowance; row <= Math.max(a.bottom, b.bottom) + allowance; ++row) {
        for (let column = Math.min(a.left, b.left) - allowance; column <= Math.max(a.right, b.right) + allowance; ++column) {
          text[row * shown.width + column] = 1;
        }
      }
    }
    // The selection's blue is compared row by row below, where its end follows the text's.
    let differing = 0;
    for (let i = 0; i < shown.grey.length; ++i) {
      if (text[i] || shown.selected[i] || window.selected[i]) continue;
      if (Math.abs(shown.grey[i] - window.grey[i]) > 64) ++differing;
    }
    return {
      sizes: [[shown.width, shown.height], [window.width, window.height]], differing, regions: inks,
      lastSelected: [shown.lastSelected, window.lastSelected],
    };
  }, pageImage.toString("base64"), windowImage.toString("base64"), regions, allowance);
}

function assertLikeTheWindow(comparison) {
  assert.deepEqual(comparison.sizes[0], comparison.sizes[1], "the window's size");
  for (const { name, shown, window, underlineGaps } of comparison.regions) {
    assert.equal(shown === null, window === null, `${name}: text drawn in one and not the other`);
    if (shown === null) continue;
    if (underlineGaps) assert.deepEqual(underlineGaps, [0, 0], `${name}: gaps in the underline, on the page and in the window`);
    for (const side of ["left", "top", "right", "bottom"]) {
      assert.ok(Math.abs(shown[side] - window[side]) <= kTextAllowance,
        `${name}: the text's ${side} edge at ${shown[side]} on the page, ${window[side]} in the window`);
    }
  }
  // A few pixels of curves and corners are shaded apart; a scroll bar one pixel narrower
  // already makes some eighty.
  assert.ok(comparison.differing <= 40, `${comparison.differing} pixels outside the text differ`);
  // The selection ends where the window's does on every row (past the text: where the text
  // ends), and on the same rows.
  const [shown, window] = comparison.lastSelected;
  for (let row = 0; row < window.length; ++row) {
    assert.equal(shown[row] === null, window[row] === null, `row ${row}: selected in one and not the other`);
    if (window[row] !== null) {
      assert.ok(Math.abs(shown[row] - window[row]) <= kTextAllowance, `row ${row}: the selection ends at ${shown[row]} on the page, ${window[row]} in the window`);
    }
  }
}

async function compareWithWindow(name) {
  return compareImages(await screenshotOfWindow(name),
    readFileSync(new URL(`window-${name}.png`, referenceFolder)), await textRegions(), kTextAllowance);
}

async function calculate(fields) {
  await fillFields(page, fields);
  await clickControl(page, "Button1");
}

// In the order the window's screenshots were made (make_window_reference.sh).
test("as the window opens", async () => {
  assertLikeTheWindow(await compareWithWindow("start"));
});

test("after Calcular on the worked example", async () => {
  await calculate({ Edit1: "-58.5", Edit2: "-34.6", Edit3: "-58.49", Edit4: "-34.595", Edit6: "Hito" });
  assertLikeTheWindow(await compareWithWindow("worked-example"));
});

test("after Copiar código: the list selected as one block in the window's blue", async () => {
  await clickControl(page, "Button3");
  // The caret blinks at the start of the list: the window was taken with it off, so is the page.
  await page.evaluate(() => {
    document.head.insertAdjacentHTML("beforeend", "<style id=caret-off>.cm-cursorLayer { visibility: hidden }</style>");
  });
  assertLikeTheWindow(await compareWithWindow("copied"));
  await page.evaluate(() => document.getElementById("caret-off").remove());
});

test("159,999 lines: the shortest thumb, the arrows black", async () => {
  await calculate({ Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "360", Edit6: "P" });
  assertLikeTheWindow(await compareWithWindow("long-list"));
});

test("107 lines wider than the list: each thumb as long as the share in view", async () => {
  await calculate({ Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "0.25", Edit6: "Hito de la ruta nacional 40" });
  assertLikeTheWindow(await compareWithWindow("medium-list"));
});
