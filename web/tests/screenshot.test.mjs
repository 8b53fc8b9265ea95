// The page drawn as the window is drawn: a screenshot of the page beside a screenshot of the
// real window (reference/, made by make_window_reference.sh), as it opens and after Calcular on
// the worked example. The page's screenshots are kept in the build (screenshots/) to look at.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { clickControl, fillFields, launchBrowser, openPage, servePage } from "./support/browser.mjs";

const referenceFolder = new URL("reference/", import.meta.url);
const screenshotFolder = process.env.RUMBALIS_SCREENSHOTS;
const layoutFile = readFileSync(process.env.RUMBALIS_UI, "utf8");

let browser, server, page;
before(async () => {
  server = await servePage();
  browser = await launchBrowser();
  page = await openPage(browser, server.url);
  mkdirSync(screenshotFolder, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function screenshotOfWindow(name) {
  await page.mouse.move(700, 500); // away from the controls, as for the window's screenshots
  await page.evaluate(() => document.fonts.ready);
  const box = await page.evaluate(() => {
    const r = document.getElementById("Form1").getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ clip: box });
  writeFileSync(join(screenshotFolder, `page-${name}.png`), png);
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
      regions.push({ name, x: r.left - form.left + inset, y: r.top - form.top + inset,
        width: r.width - 2 * inset, height: r.height - 2 * inset });
    }
    return regions;
  }, layoutFile);
}

// Both images decoded in the browser; per region, the box of the dark pixels (the ink of the
// text) in each; over the whole window, the pixels that differ by more than a quarter of the
// grey scale.
function compareImages(pageImage, windowImage, regions) {
  return page.evaluate(async (a, b, regions) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const grey = new Uint8Array(bitmap.width * bitmap.height);
      for (let i = 0; i < grey.length; ++i) grey[i] = (data[4 * i] * 299 + data[4 * i + 1] * 587 + data[4 * i + 2] * 114) / 1000;
      return { width: bitmap.width, height: bitmap.height, grey };
    };
    const [shown, window] = [await pixels(a), await pixels(b)];
    const ink = (image, { x, y, width, height }) => {
      let box = null;
      for (let row = Math.max(0, Math.round(y)); row < Math.min(image.height, Math.round(y + height)); ++row) {
        for (let column = Math.max(0, Math.round(x)); column < Math.min(image.width, Math.round(x + width)); ++column) {
          if (image.grey[row * image.width + column] >= 100) continue;
          box = box ?? { left: column, top: row, right: column, bottom: row };
          box.left = Math.min(box.left, column);
          box.right = Math.max(box.right, column);
          box.top = Math.min(box.top, row);
          box.bottom = Math.max(box.bottom, row);
        }
      }
      return box;
    };
    const inks = regions.map((region) => ({ name: region.name, shown: ink(shown, region), window: ink(window, region) }));
    // Outside the text, where the two programs' glyphs differ in their shading, the frames,
    // bevels, scroll bars and backgrounds: pixel against pixel.
    const text = new Uint8Array(shown.grey.length);
    for (const { shown: a, window: b } of inks) {
      if (a === null || b === null) continue;
      for (let row = Math.min(a.top, b.top) - 1; row <= Math.max(a.bottom, b.bottom) + 1; ++row) {
        for (let column = Math.min(a.left, b.left) - 1; column <= Math.max(a.right, b.right) + 1; ++column) {
          text[row * shown.width + column] = 1;
        }
      }
    }
    let differing = 0;
    for (let i = 0; i < shown.grey.length; ++i) {
      if (!text[i] && Math.abs(shown.grey[i] - window.grey[i]) > 64) ++differing;
    }
    return { sizes: [[shown.width, shown.height], [window.width, window.height]], differing, regions: inks };
  }, pageImage.toString("base64"), windowImage.toString("base64"), regions);
}

function assertLikeTheWindow(comparison) {
  assert.deepEqual(comparison.sizes[0], comparison.sizes[1], "the window's size");
  for (const { name, shown, window } of comparison.regions) {
    assert.equal(shown === null, window === null, `${name}: text drawn in one and not the other`);
    if (shown === null) continue;
    for (const side of ["left", "top", "right", "bottom"]) {
      assert.ok(Math.abs(shown[side] - window[side]) <= 1,
        `${name}: the text's ${side} edge at ${shown[side]} on the page, ${window[side]} in the window`);
    }
  }
  // A few pixels of curves and corners are shaded apart; a scroll bar one pixel narrower
  // already makes some eighty.
  assert.ok(comparison.differing <= 40, `${comparison.differing} pixels outside the text differ`);
}

test("as the window opens", async () => {
  const comparison = await compareImages(await screenshotOfWindow("start"),
    readFileSync(new URL("window-start.png", referenceFolder)), await textRegions());
  assertLikeTheWindow(comparison);
});

test("after Calcular on the worked example", async () => {
  await fillFields(page, { Edit1: "-58.5", Edit2: "-34.6", Edit3: "-58.49", Edit4: "-34.595", Edit6: "Hito" });
  await clickControl(page, "Button1");
  const comparison = await compareImages(await screenshotOfWindow("worked-example"),
    readFileSync(new URL("window-worked-example.png", referenceFolder)), await textRegions());
  assertLikeTheWindow(comparison);
});
