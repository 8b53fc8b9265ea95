// The four commands bound to the page's buttons and keys: what each shows on the page, where
// the focus is afterwards, the clipboard's bytes, and the error box, which keeps the keyboard.
// The commands' own rules (what each changes, the failure rule, the list's bounds) are tested
// once for every front end, in tests/window/.
import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import {
  clickControl, clipboardBytes, errorBoxOf, fillFields, focusedControl, settle, startPageUnderTest,
  stopPageUnderTest, textsOf,
} from "./support/browser.mjs";

const kWorkedExampleLines =
  "Marker ( -58.49750 -34.59875 Hito1 2 )\n" +
  "Marker ( -58.49500 -34.59750 Hito2 2 )\n" +
  "Marker ( -58.49250 -34.59625 Hito3 2 )\n";
const kWorkedExample = { Edit1: "-58.5", Edit2: "-34.6", Edit3: "-58.49", Edit4: "-34.595", Edit6: "Hito" };
const crlf = (text) => Buffer.from(text.replace(/\n/g, "\r\n"), "utf8");

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest({ clipboard: true })));
after(() => stopPageUnderTest({ server, browser }));
beforeEach(() => page.goto(server.url)); // afresh

const texts = (...names) => textsOf(page, names);
const values = () => texts("Label17", "Label14", "Label13");
const listText = async () => (await texts("Memo1")).Memo1;
const focusOn = (name) => page.evaluate((name) => {
  const control = document.getElementById(name);
  (control.querySelector("[contenteditable]") ?? control).focus();
}, name);

// Types into a field as the user does: the old text selected and typed over.
async function typeInto(name, text) {
  await page.click(`#${name}`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
}

async function pressCtrl(key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

test("typed coordinates and a click on Calcular give the values and the marker lines", async () => {
  for (const [name, text] of Object.entries(kWorkedExample)) await typeInto(name, text);
  await clickControl(page, "Button1");
  assert.deepEqual(await values(), { Label17: "   1.1", Label14: "     4", Label13: "63.4" });
  assert.equal(await listText(), kWorkedExampleLines);
  assert.equal(await focusedControl(page), "Button1");
  assert.deepEqual(await page.pageErrors(), []);
});

describe("Copiar código", () => {
  for (const [row, name] of [["worked example", "Hito"], ["accented name", "Ñandú"]]) {
    test(`puts the list on the clipboard with CR LF, selects it and focuses it: ${row}`, async () => {
      await fillFields(page, { ...kWorkedExample, Edit6: name });
      await clickControl(page, "Button1");
      await clickControl(page, "Button3");
      const lines = kWorkedExampleLines.replace(/Hito/g, name);
      assert.deepEqual(await clipboardBytes(page), crlf(lines));
      assert.equal(await focusedControl(page), "Memo1");
      assert.deepEqual(await page.evaluate(() => {
        const list = document.getElementById("Memo1");
        return [list.selectionStart, list.selectionEnd, list.value.length];
      }), [0, lines.length, lines.length]);
      assert.equal((await texts("Edit4")).Edit4, "-34.595");
    });
  }

  test("copies the list as it stands, the user's own lines with the same line ends", async () => {
    await clickControl(page, "Button3");
    assert.deepEqual(await clipboardBytes(page), Buffer.from("Memo1\r\n"));
    await pressCtrl("End");
    await page.keyboard.type("Hito");
    await page.keyboard.press("Enter");
    await clickControl(page, "Button3");
    assert.deepEqual(await clipboardBytes(page), Buffer.from("Memo1\r\nHito\r\n"));
    assert.equal(await listText(), "Memo1\nHito\n");
  });

  test("copies a calculated list with the user's edits", async () => {
    await fillFields(page, kWorkedExample);
    await clickControl(page, "Button1");
    await focusOn("Memo1");
    await pressCtrl("Home");
    await page.keyboard.press("Delete");
    await clickControl(page, "Button3");
    const edited = kWorkedExampleLines.slice(1);
    assert.deepEqual(await clipboardBytes(page), crlf(edited));
    assert.equal(await listText(), edited);
  });

  test("where the browser offers no asynchronous clipboard, the copy command puts the same bytes", async () => {
    // A name of its own: no earlier test put these lines on the clipboard.
    await fillFields(page, { ...kWorkedExample, Edit6: "Respaldo" });
    await clickControl(page, "Button1");
    await page.evaluate(() => {
      window.clipboardProperty = Object.getOwnPropertyDescriptor(Navigator.prototype, "clipboard");
      Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined, configurable: true });
    });
    await clickControl(page, "Button3");
    await page.evaluate(() => {
      Object.defineProperty(Navigator.prototype, "clipboard", window.clipboardProperty);
    });
    assert.deepEqual(await clipboardBytes(page), crlf(kWorkedExampleLines.replace(/Hito/g, "Respaldo")));
    assert.equal(await focusedControl(page), "Memo1");
  });
});

test("a copy that the browser refuses shows the error box, and the list stays selected", async () => {
  await page.evaluate(() => {
    Object.defineProperty(Navigator.prototype, "clipboard", {
      get: () => ({ writeText: () => Promise.reject(new DOMException("refused", "NotAllowedError")) }),
      configurable: true,
    });
    document.execCommand = () => false;
  });
  await clickControl(page, "Button3");
  await settle(page);
  const box = await errorBoxOf(page);
  assert.deepEqual({ open: box.open, modal: box.modal, message: box.message, stopSign: box.stopSign },
    { open: true, modal: true, message: "El portapapeles no aceptó el código.", stopSign: true });
  await page.keyboard.press("Enter");
  await settle(page);
  assert.equal((await errorBoxOf(page)).open, false);
  assert.equal(await focusedControl(page), "Memo1");
  assert.deepEqual(await page.evaluate(() => {
    const list = document.getElementById("Memo1");
    return [list.selectionStart, list.selectionEnd];
  }), [0, "Memo1\n".length]);
});

test("Limpiar Todo empties the fields, the list and the values with no way back", async () => {
  await fillFields(page, kWorkedExample);
  await clickControl(page, "Button1");
  await focusOn("Edit2");
  await page.pressAltLetter("l");
  await settle(page);
  assert.deepEqual(await texts("Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Memo1"),
    { Edit1: "", Edit2: "", Edit3: "", Edit4: "", Edit6: "", Memo1: "" });
  assert.deepEqual(await values(), { Label17: "", Label14: "", Label13: "" });
  assert.equal((await texts("Label9")).Label9, "Kmtrs");
  assert.equal(await focusedControl(page), "Edit2");

  // Undo in a field or in the list brings nothing back.
  await focusOn("Edit1");
  await page.keyboard.type("-58.5");
  await focusOn("Memo1");
  await page.keyboard.type("Hito");
  await page.pressAltLetter("l");
  await settle(page);
  await pressCtrl("KeyZ");
  await focusOn("Edit1");
  await pressCtrl("KeyZ");
  assert.deepEqual(await texts("Edit1", "Memo1"), { Edit1: "", Memo1: "" });
});

test("Próximo Tramo makes the arrival the start, as typed, and empties the rest", async () => {
  await fillFields(page, kWorkedExample);
  await clickControl(page, "Button1");
  await typeInto("Edit4", "-34,5"); // moved as typed, not read as a number
  await clickControl(page, "Button4");
  await focusOn("Edit4");
  await pressCtrl("KeyZ"); // emptied with no way back
  await focusOn("Button4");
  assert.deepEqual(await texts("Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Memo1"),
    { Edit1: "-58.49", Edit2: "-34,5", Edit3: "", Edit4: "", Edit6: "", Memo1: "" });
  assert.deepEqual(await values(), { Label17: "   1.1", Label14: "     4", Label13: "63.4" });
});

describe("keys work from any control, and only Copiar código moves the focus", () => {
  const rows = [
    // name, from, keys, a control the command changes, its text then, focus afterwards
    ["Alt+C from the code list", "Memo1", "Alt+c", "Label13", "180.0", "Memo1"],
    ["Alt+L from a button", "Button4", "Alt+l", "Edit1", "", "Button4"],
    ["Alt+O from a field", "Edit6", "Alt+o", "Edit6", "Edit6", "Memo1"],
    ["Alt+X from the code list", "Memo1", "Alt+x", "Edit1", "Edit3", "Memo1"],
    ["Return on the focused button", "Button2", "Enter", "Edit1", "", "Button2"],
    ["Space on the focused button", "Button4", "Space", "Edit1", "Edit3", "Button4"],
  ];
  for (const [row, from, keys, changed, expected, focusAfter] of rows) {
    test(row, async () => {
      await focusOn(from);
      if (keys.startsWith("Alt+")) await page.pressAltLetter(keys.slice(4));
      else await page.keyboard.press(keys);
      await settle(page);
      assert.equal((await texts(changed))[changed], expected);
      assert.equal(await focusedControl(page), focusAfter);
      if (keys === "Alt+o") assert.deepEqual(await clipboardBytes(page), Buffer.from("Memo1\r\n"));
    });
  }

  test("Alt with a letter that is no access key runs no command", async () => {
    await focusOn("Button1");
    await page.pressAltLetter("q");
    await settle(page);
    assert.deepEqual(await texts("Edit1", "Edit3", "Memo1", "Label13"), { Edit1: "Edit1", Edit3: "Edit3", Memo1: "Memo1\n", Label13: "" });
    assert.equal(await focusedControl(page), "Button1");
  });
});

describe("the error box", () => {
  test("a failing Calcular shows the message with its full stop in a modal box", async () => {
    await fillFields(page, kWorkedExample);
    await clickControl(page, "Button1");
    await fillFields(page, { Edit2: "0", Edit4: "1e307" });
    await focusOn("Edit4");
    await page.pressAltLetter("c");
    await settle(page);
    assert.deepEqual(await errorBoxOf(page), {
      open: true, modal: true, title: "Rumbalis", message: "Floating point overflow.", stopSign: true, buttons: ["OK"],
    });
    // The box takes the keys: the window's access keys wait until it is closed.
    await page.pressAltLetter("l");
    await settle(page);
    assert.equal((await texts("Edit1")).Edit1, "-58.5");

    await page.keyboard.press("Enter");
    await settle(page);
    assert.equal((await errorBoxOf(page)).open, false);
    assert.equal(await focusedControl(page), "Edit4");
    // What the command showed before it failed stays shown; the window works on.
    assert.deepEqual(await values(), { Label17: "   1.1", Label14: "     4", Label13: "63.4" });
    await fillFields(page, kWorkedExample);
    await clickControl(page, "Button1");
    assert.equal(await listText(), kWorkedExampleLines);
  });

  // Where the focus goes while the box is open, and how it closes. Whatever happens in between,
  // OK keeps the focus, and the control that had it before the command gets it back.
  const rows = [
    // name, how the command starts, what happens while the box is open, the closing key
    ["a click on the message, then Return", "Alt+c", "click the message", "Enter"],
    ["a click on the window behind the box, then Return", "Alt+c", "click Limpiar Todo behind", "Enter"],
    ["Tab from OK, then Return", "Alt+c", "Tab", "Enter"],
    ["Shift+Tab from OK, then Space", "Alt+c", "Shift+Tab", "Space"],
    ["Escape", "Alt+c", "nothing", "Escape"],
    ["Calcular clicked, a click on the title, then Space", "click", "click the title", "Space"],
  ];
  for (const [row, start, meanwhile, closingKey] of rows) {
    test(`keeps the keyboard: ${row}`, async () => {
      await fillFields(page, { Edit1: "1e5000" }); // no double holds it
      await focusOn("Edit3");
      if (start === "click") await page.click("#Button1");
      else await page.pressAltLetter("c");
      await settle(page);
      assert.equal((await errorBoxOf(page)).open, true);
      const before = start === "click" ? "Button1" : "Edit3";

      if (meanwhile === "Tab") {
        await page.keyboard.press("Tab");
      } else if (meanwhile === "Shift+Tab") {
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
      } else if (meanwhile !== "nothing") {
        const target = { "click the message": "#ErrorBoxMessage", "click the title": "#ErrorBoxTitle",
          "click Limpiar Todo behind": "#Button2" }[meanwhile];
        const [x, y] = await page.evaluate((target) => {
          const box = document.querySelector(target).getBoundingClientRect();
          return [box.left + box.width / 2, box.top + box.height / 2];
        }, target);
        await page.mouse.click(x, y);
      }
      await settle(page);
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), "OK", "the focus is on OK");

      await page.keyboard.press(closingKey);
      await settle(page);
      assert.equal((await errorBoxOf(page)).open, false);
      assert.equal(await focusedControl(page), before);
      // Neither the click behind the box nor the closing key ran a command.
      assert.deepEqual(await texts("Edit1", "Edit3", "Memo1"), { Edit1: "1e5000", Edit3: "Edit3", Memo1: "Memo1\n" });
    });
  }

  for (const [row, arrivalLat, name, count] of [
    ["millions of lines", "100000", "Hito", "44444444"],
    ["a marker name of 32 kB: more text than lines", "10", "H".repeat(32000), "  4444"],
  ]) {
    test(`a list beyond the window's bounds is refused and left empty: ${row}`, async () => {
      await fillFields(page, { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: arrivalLat, Edit6: name });
      await clickControl(page, "Button1");
      const box = await errorBoxOf(page);
      assert.ok(box.open && box.modal && box.stopSign, JSON.stringify(box));
      assert.equal(box.message,
        "Demasiados marcadores: la lista de código admite hasta 1000000 líneas y 64 MB de texto.");
      await page.keyboard.press("Enter");
      await settle(page);
      assert.equal(await listText(), "");
      assert.deepEqual(await texts("Label14", "Label13"), { Label14: count, Label13: "0.0" });
    });
  }
});

test("the longest list on the globe is whole: 0 0 to 0 360 gives 159,999 lines", async () => {
  await fillFields(page, { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "360", Edit6: "Hito" });
  await clickControl(page, "Button1");
  const list = await page.evaluate(() => {
    const lines = document.getElementById("Memo1").value.split("\n");
    return { count: lines.length, first: lines[0], last: lines[lines.length - 2], end: lines[lines.length - 1] };
  });
  assert.deepEqual(list, {
    count: 160000, first: "Marker ( 0.00000 0.00225 Hito1 2 )", last: "Marker ( 0.00000 359.99775 Hito159999 2 )", end: "",
  });
});
