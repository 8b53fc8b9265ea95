// The page as it opens: every control of the window's layout file at its place and size, with
// its caption or start text, font and style; the fonts inside the page; and the page working
// from the disk with no network. (The keys and the focus are the window scenarios that every
// window runs, in commands.test.mjs.)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { engine, pagePath, startPageUnderTest, stopPageUnderTest } from "./support/browser.mjs";

const layoutFile = readFileSync(process.env.RUMBALIS_UI, "utf8"); // window/unit7.ui

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest()));
after(() => stopPageUnderTest({ server, browser }));

// Each control of the layout file, read here on its own (the browser's XML parser), beside what
// the page shows of it: its box relative to its parent, its text, its font.
function controlsBesideLayout(layoutText) {
  return page.evaluate((layoutText) => {
    const ui = new DOMParser().parseFromString(layoutText, "application/xml");
    const property = (widget, name) => [...widget.children].find((c) => c.getAttribute("name") === name);
    const rows = [];
    for (const widget of ui.querySelectorAll("widget widget")) {
      const name = widget.getAttribute("name");
      const rect = property(widget, "geometry").querySelector("rect");
      const place = Object.fromEntries(["x", "y", "width", "height"].map((k) => [k, Number(rect.querySelector(k).textContent)]));
      const font = property(widget, "font")?.querySelector("font");
      const textProperty = property(widget, "text") ?? property(widget, "title");
      const element = document.getElementById(name);
      const parent = widget.parentElement.getAttribute("name");
      const box = element.getBoundingClientRect();
      const parentBox = document.getElementById(parent).getBoundingClientRect();
      const style = getComputedStyle(element);
      const caption = widget.getAttribute("class") === "QGroupBox" ? document.getElementById(`${name}-title`) : element;
      rows.push({
        name,
        kind: widget.getAttribute("class"),
        designed: {
          parent,
          place,
          text: textProperty ? textProperty.querySelector("string").textContent : null,
          lines: property(widget, "lines") ? [...property(widget, "lines").querySelectorAll("string")].map((s) => s.textContent) : null,
          bold: font?.querySelector("bold")?.textContent === "true",
          underline: font?.querySelector("underline")?.textContent === "true",
        },
        shown: {
          parent: element.parentElement.closest("[id]").id,
          place: { x: box.left - parentBox.left, y: box.top - parentBox.top, width: box.width, height: box.height },
          cut: element.scrollWidth > element.clientWidth + 0.5,
          text: element.matches("input, .code-list") ? element.value : caption.textContent,
          accessLetters: [...element.querySelectorAll("u")].map((u) => ({
            letter: u.textContent,
            underlined: getComputedStyle(u).textDecorationLine.includes("underline"),
          })),
          family: style.fontFamily,
          size: style.fontSize,
          weight: style.fontWeight,
          underline: style.textDecorationLine.includes("underline"),
          whiteSpace: style.whiteSpace,
        },
      });
    }
    return rows;
  }, layoutText);
}

describe("the window's layout", () => {
  let controls;
  before(async () => {
    controls = await controlsBesideLayout(layoutFile);
  });

  test("every control of the layout file is on the page", () => {
    assert.ok(controls.length >= 28, `${controls.length} controls`);
    for (const c of controls) assert.equal(c.shown.parent, c.designed.parent, c.name);
  });

  test("each control has its designed place; labels and buttons their size too, labels fit their text", () => {
    for (const { name, kind, designed, shown } of controls) {
      assert.equal(shown.place.x, designed.place.x, `${name} left`);
      assert.equal(shown.place.y, designed.place.y, `${name} top`);
      if (kind === "QLabel") {
        assert.ok(!shown.cut, `${name}: text cut`);
      } else {
        assert.equal(shown.place.width, designed.place.width, `${name} width`);
        assert.equal(shown.place.height, designed.place.height, `${name} height`);
      }
    }
  });

  test("captions and start texts: the fields hold their names, the list holds Memo1, values empty", () => {
    for (const { name, kind, designed, shown } of controls) {
      if (kind === "QPushButton") {
        assert.equal(shown.text, designed.text.replace(/&(.)/g, "$1"), name);
        const letter = /&([^&])/.exec(designed.text)[1];
        assert.deepEqual(shown.accessLetters, [{ letter, underlined: true }], name);
      } else if (kind === "CodeList") {
        assert.equal(shown.text, designed.lines.map((line) => `${line}\n`).join(""), name);
      } else {
        assert.equal(shown.text, designed.text, name);
      }
    }
    const text = (name) => controls.find((c) => c.name === name).shown.text;
    assert.deepEqual(["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"].map(text), ["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"]);
    assert.equal(text("Memo1"), "Memo1\n");
    assert.deepEqual(["Label13", "Label14", "Label17"].map(text), ["", "", ""]);
  });

  test("FreeSans at 11 pixels, bold labels at 13, underlined headings, value labels keep blanks", () => {
    for (const { name, designed, shown } of controls) {
      assert.match(shown.family, /^"?FreeSans"?$/, name);
      assert.equal(shown.size, designed.bold ? "13px" : "11px", name);
      assert.equal(shown.weight, designed.bold ? "700" : "400", name);
      assert.equal(shown.underline, designed.underline, name);
    }
    for (const name of ["Label13", "Label14", "Label17"]) {
      assert.equal(controls.find((c) => c.name === name).shown.whiteSpace, "pre", name);
    }
  });
});

test("the window's box is its client area, titled as the window", async () => {
  const form = await page.evaluate(() => {
    const form = document.getElementById("Form1");
    const box = form.getBoundingClientRect();
    return { width: box.width, height: box.height, label: form.getAttribute("aria-label"), title: document.title };
  });
  const ui = /<widget class="QWidget" name="Form1">[\s\S]*?<width>(\d+)<\/width>\s*<height>(\d+)<\/height>[\s\S]*?name="windowTitle">\s*<string[^>]*>([^<]*)</.exec(layoutFile);
  // A page title shows runs of blanks as one.
  assert.deepEqual(form, { width: Number(ui[1]), height: Number(ui[2]), label: ui[3], title: ui[3].replace(/ +/g, " ") });
});

test("the page's own fonts, regular and bold, are loaded: none is needed from the system", async () => {
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((face) => `${face.family.replace(/"/g, "")} ${face.weight} ${face.status}`);
  });
  assert.deepEqual(faces.sort(), ["FreeSans bold loaded", "FreeSans normal loaded"]);
});

test("from a web server it asks for the page alone", async () => {
  await page.goto(server.url);
  await new Promise((resolve) => setTimeout(resolve, 500)); // a browser asks for an icon after loading
  assert.ok(server.requests.length >= 1);
  assert.deepEqual([...new Set(server.requests)], [new URL(server.url).pathname]);
});

test("opened from the disk with no network, it loads nothing and calculates", async (t) => {
  const fileUrl = pathToFileURL(pagePath).href;
  const requests = await page.watchRequests();
  await page.goto(fileUrl);
  if (requests === null) {
    t.diagnostic(`${engine}: its driver shows no requests, nor cuts the network; the page's own ` +
      "record of what it fetched is checked instead");
  } else {
    assert.deepEqual(requests.filter((url) => !url.startsWith("data:") && url !== fileUrl), []);
  }
  // Everything the page fetched, by any means, as the page itself records it.
  assert.deepEqual(await page.evaluate(() => performance.getEntriesByType("resource")
    .map((entry) => entry.name).filter((name) => !name.startsWith("data:"))), []);
  await page.evaluate(() => {
    const values = { Edit1: "-58.5", Edit2: "-34.6", Edit3: "-58.49", Edit4: "-34.595", Edit6: "Hito" };
    for (const [name, text] of Object.entries(values)) document.getElementById(name).value = text;
  });
  await page.click("#Button1");
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  assert.equal(await page.evaluate(() => document.getElementById("Memo1").value.split("\n")[0]),
    "Marker ( -58.49750 -34.59875 Hito1 2 )");
});
