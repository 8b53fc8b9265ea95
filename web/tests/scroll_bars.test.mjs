// The code list's scroll bars act as the window's: an arrow scrolls a line (the horizontal one
// an average character, 7 pixels), a press on the track a page of the lines wholly in view (27;
// horizontally a third of the width in view, in whole characters),
// a press held repeats, the thumb drags the list to its last line and goes back when dragged
// far from the bar, and none of it takes the focus. Their look beside the window's is
// screenshot.test.mjs's.
import assert from "node:assert/strict";
import { after, before, beforeEach, test } from "node:test";
import {
  clickControl, fillFields, focusedControl, startPageUnderTest, stopPageUnderTest,
} from "./support/browser.mjs";

const kLongest = { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "360", Edit6: "P" }; // 159,999 lines
const kWide = { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "0.25", Edit6: "Hito de la ruta nacional 40" };

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest()));
after(() => stopPageUnderTest({ server, browser }));
beforeEach(async () => {
  await page.goto(server.url);
  await fillFields(page, kLongest);
  await clickControl(page, "Button1");
});

// The middle of a part of a bar (".vertical .down", ".vertical .scroll-thumb"...), or a point
// of it at `along` (0 to 1) of its length.
function pointOf(part, along = 0.5) {
  return page.evaluate((part, along) => {
    const box = document.querySelector(`#Memo1 .scroll-bar${part}`).getBoundingClientRect();
    const vertical = box.height > box.width;
    return [box.left + (vertical ? box.width / 2 : box.width * along), box.top + (vertical ? box.height * along : box.height / 2)];
  }, part, along);
}

async function clickOn(part, along) {
  const [x, y] = await pointOf(part, along);
  await page.mouse.click(x, y);
}

// The first and the last line with text drawn in the list's view, and how far it is scrolled
// to the right; once the editor has drawn the lines scrolled into view (in the next frames).
function view() {
  return page.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const scroller = document.querySelector("#Memo1 .cm-scroller");
    const box = scroller.getBoundingClientRect();
    const bottom = box.top + scroller.clientHeight;
    const shown = [...scroller.querySelectorAll(".cm-line")].filter((line) => {
      const drawn = line.getBoundingClientRect();
      return line.textContent !== "" && drawn.top >= box.top - 1 && drawn.bottom <= bottom + 1;
    });
    return { first: shown[0]?.textContent, last: shown.at(-1)?.textContent, left: scroller.scrollLeft };
  });
}

// The list's line, counted from 1.
function line(number) {
  return page.evaluate((number) => document.getElementById("Memo1").value.split("\n")[number - 1], number);
}

test("an arrow scrolls a line, the track a page of the lines in view, both ways", async () => {
  await fillFields(page, kWide); // 107 lines: the thumb long enough to click above it
  await clickControl(page, "Button1");
  await clickOn(".vertical .down");
  assert.equal((await view()).first, await line(2));
  await clickOn(".vertical .scroll-track", 0.95);
  assert.equal((await view()).first, await line(29));
  await clickOn(".vertical .up");
  assert.equal((await view()).first, await line(28));
  await clickOn(".vertical .scroll-track", 0.01);
  assert.equal((await view()).first, await line(1));
});

test("held down, an arrow repeats and shows itself pressed until let go", async () => {
  const [x, y] = await pointOf(".vertical .down");
  await page.mouse.move(x, y);
  await page.mouse.down();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const pressed = await page.evaluate(() => document.querySelector("#Memo1 .vertical .down").classList.contains("pressed"));
  await page.mouse.up();
  const { first } = await view();
  // Half a second, then every 50 ms: some twenty lines, fewer on a busy machine.
  const number = Number(/ P(\d+) /.exec(first)[1]);
  assert.ok(number >= 6, `the list stopped at line ${number}`);
  assert.equal(pressed, true);
  assert.equal(await page.evaluate(() => document.querySelectorAll("#Memo1 .pressed").length), 0);
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.equal((await view()).first, first, "let go, it stops");
});

test("the thumb drags the list to its last line, and back when dragged far from the bar", async () => {
  const [x, y] = await pointOf(".vertical .scroll-thumb");
  const [, bottom] = await pointOf(".vertical .down");
  const [lastLine, firstLine] = [await line(159999), await line(1)];
  await page.mouse.move(x, y);
  await page.mouse.down();
  try {
    await page.mouse.move(x, bottom);
    assert.equal((await view()).last, lastLine);
    await page.mouse.move(x - 120, bottom); // more than 60 pixels off the bar
    assert.equal((await view()).first, firstLine);
    await page.mouse.move(x - 30, bottom);
    assert.equal((await view()).last, lastLine);
  } finally {
    await page.mouse.up();
  }
  assert.equal((await view()).last, lastLine);
});

test("the bars take no focus", async () => {
  await page.evaluate(() => document.getElementById("Edit6").focus());
  await clickOn(".vertical .down");
  await clickOn(".vertical .scroll-track", 0.9);
  await clickOn(".vertical .scroll-thumb");
  await clickOn(".horizontal .right");
  assert.equal(await focusedControl(page), "Edit6");
});

test("the horizontal bar: nothing to scroll while the lines fit; an arrow scrolls 7 pixels, the track a third of the width", async () => {
  await clickOn(".horizontal .right");
  assert.equal(await page.evaluate(() => document.querySelector("#Memo1 .horizontal").classList.contains("disabled")), true);
  assert.equal((await view()).left, 0);
  await fillFields(page, kWide);
  await clickControl(page, "Button1");
  await clickOn(".horizontal .right");
  assert.equal((await view()).left, 7);
  // As the Windows multi-line box: a page is a third of the width in view, in whole average
  // characters of 7 pixels.
  const { width, end } = await page.evaluate(() => {
    const scroller = document.querySelector("#Memo1 .cm-scroller");
    return { width: scroller.clientWidth, end: scroller.scrollWidth - scroller.clientWidth };
  });
  await clickOn(".horizontal .scroll-track", 0.95);
  assert.equal((await view()).left, Math.min(end, 7 + Math.floor(width / 3 / 7) * 7));
});
