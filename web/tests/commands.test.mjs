// The commands on the page: the window scenarios that every window runs (the table in
// tests/window/scenarios.json), each on a page loaded afresh, typed into and clicked with the
// browser's keyboard and mouse and read from the page; then what is the page's own: the copy
// command where the browser offers no asynchronous clipboard, and the error box, which keeps
// the keyboard as the system's box does. The commands' own rules are tested once for every
// front end, in tests/window/.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { after, before, beforeEach, describe, test } from "node:test";
import {
  clickControl, clipboardBytes, errorBoxOf, fillFields, focusedControl, settle, startPageUnderTest,
  stopPageUnderTest, textsOf,
} from "./support/browser.mjs";
import { expectationsOf, notApplyingHere, notShownHere, scenarios, textOf } from "./support/scenario_table.mjs";

const kPatienceMs = 5000;

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest({ clipboard: true })));
after(() => stopPageUnderTest({ server, browser }));

const texts = (...names) => textsOf(page, names);
const focusOn = (name) => page.evaluate((name) => {
  const control = document.getElementById(name);
  (control.querySelector("[contenteditable]") ?? control).focus();
}, name);

async function withKeysHeld(modifiers, action) {
  for (const key of modifiers) await page.keyboard.down(key);
  await action();
  for (const key of [...modifiers].reverse()) await page.keyboard.up(key);
}

// Keys as the table names them ("Alt+C", "Ctrl+End", "Shift+Tab", "Return"), on the keyboard.
async function press(keys) {
  const parts = keys.split("+");
  const key = parts.pop();
  if (parts.length === 1 && parts[0] === "Alt" && /^[A-Z]$/.test(key)) return page.pressAltLetter(key);
  const modifiers = parts.map((part) => ({ Ctrl: "Control", Shift: "Shift" })[part]);
  if (modifiers.includes(undefined)) throw new Error(`no such key: ${keys}`);
  const name = { Return: "Enter" }[key] ?? (/^[A-Z]$/.test(key) ? `Key${key}` : key);
  return withKeysHeld(modifiers, () => page.keyboard.press(name));
}

// Typed on the keyboard: over a field's text, selected as the field is entered; into the list at
// its caret.
async function type(name, text) {
  if (name === "Memo1") {
    if ((await focusedControl(page)) !== name) await focusOn(name);
  } else {
    await page.evaluate((name) => {
      const field = document.getElementById(name);
      field.focus();
      field.select();
    }, name);
  }
  await page.keyboard.type(text);
}

async function click(name, x) {
  if (x === undefined) return page.click(`#${name}`);
  const box = await page.evaluate((name) => {
    const r = document.getElementById(name).getBoundingClientRect();
    return { left: r.left, top: r.top, height: r.height };
  }, name);
  return page.mouse.click(box.left + x, box.top + box.height / 2);
}

// The browser refuses the page its clipboard, both the asynchronous one and the copy command,
// until `accepts`.
function refuseClipboard(refuse) {
  return page.evaluate((refuse) => {
    if (refuse) {
      window.ownClipboard = Object.getOwnPropertyDescriptor(Navigator.prototype, "clipboard");
      window.ownCopyCommand = document.execCommand;
      Object.defineProperty(Navigator.prototype, "clipboard", {
        get: () => ({ writeText: () => Promise.reject(new DOMException("refused", "NotAllowedError")) }),
        configurable: true,
      });
      document.execCommand = () => false;
    } else {
      Object.defineProperty(Navigator.prototype, "clipboard", window.ownClipboard);
      document.execCommand = window.ownCopyCommand;
    }
  }, refuse);
}

const kParts = new Set(["type", "paste", "click", "x", "focus", "press", "clipboard", "expect", "qt", "win32", "web"]);

async function act(step) {
  for (const part of Object.keys(step)) if (!kParts.has(part)) throw new Error(`no such part of a step: ${part}`);
  for (const [name, text] of Object.entries(step.type ?? {})) await type(name, (await textOf(text)).toString("utf8"));
  const pasted = {};
  for (const [name, text] of Object.entries(step.paste ?? {})) pasted[name] = (await textOf(text)).toString("utf8");
  if (step.paste) await fillFields(page, pasted);
  if (step.click) await click(step.click, step.x);
  if (step.focus) await focusOn(step.focus);
  if (step.press) await press(step.press);
  if (step.clipboard !== undefined) {
    if (!["refuses", "accepts"].includes(step.clipboard)) throw new Error(`the clipboard either refuses or accepts, not ${step.clipboard}`);
    await refuseClipboard(step.clipboard === "refuses");
  }
  await settle(page);
}

// The list's text as the clipboard takes it (the page's list ends its lines with line feeds).
const listBytes = async () => Buffer.from((await texts("Memo1")).Memo1.replace(/\n/g, "\r\n"), "utf8");

const kLongText = 1 << 16;
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// The SHA-256 of the list's text as the clipboard takes it, or of the clipboard's.
function digestOf(what) {
  if (what === "clipboard") return page.clipboardDigest();
  return page.evaluate(async () => {
    const text = document.getElementById("Memo1").value.replace(/\n/g, "\r\n");
    const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
    return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
  });
}

function describeBytes(shown, expected) {
  if (shown === null) return "nothing";
  let at = 0;
  while (at < shown.length && shown[at] === expected[at]) ++at;
  const excerpt = (bytes) => JSON.stringify(bytes.subarray(Math.max(0, at - 20), at + 40).toString("utf8"));
  return `${shown.length} bytes, not ${expected.length}; from byte ${at}: ${excerpt(shown)} where ${excerpt(expected)}`;
}

// What differs from the expectations, one line each.
async function differences(expected, diagnostics) {
  const found = [];
  const compare = (what, shown, wanted) => {
    if (JSON.stringify(shown) !== JSON.stringify(wanted)) found.push(`${what}: ${JSON.stringify(shown)} where ${JSON.stringify(wanted)} was expected`);
  };
  for (const [what, value] of Object.entries(expected)) {
    if (what === "texts") {
      const shown = await textsOf(page, Object.keys(value));
      for (const [name, text] of Object.entries(value)) compare(name, shown[name], text);
    } else if (what === "list" || what === "clipboard") {
      const wanted = await textOf(value);
      // A long text by its digest, taken where it is: it would take long to cross.
      if (wanted.length > kLongText && (await digestOf(what)) === sha256(wanted)) continue;
      const shown = what === "list" ? await listBytes() : await clipboardBytes(page);
      if (shown === null || !shown.equals(wanted)) found.push(`${what}: ${describeBytes(shown, wanted)}`);
    } else if (what === "focus") {
      compare(what, await focusedControl(page), value);
    } else if (what === "selection") {
      for (const [name, range] of Object.entries(value)) {
        compare(`the selection in ${name}`, await page.evaluate((name) => {
          const field = document.getElementById(name);
          return [field.selectionStart, field.selectionEnd];
        }, name), range);
      }
    } else if (what === "listSelected") {
      compare("the whole list selected", await page.evaluate(() => {
        const list = document.getElementById("Memo1");
        return list.selectionStart === 0 && list.selectionEnd === list.value.length;
      }), value);
    } else if (what === "listScrollsDown") {
      compare(what, await page.evaluate(() => {
        const scroller = document.querySelector("#Memo1 .cm-scroller");
        return scroller.scrollHeight > scroller.clientHeight;
      }), value);
    } else if (what === "errorBox") {
      const box = await errorBoxOf(page);
      if (value === null) {
        if (box.open) found.push(`an error box is open: ${box.message}`);
      } else if (!box.open) {
        found.push("no error box is open");
      } else {
        const shown = { title: box.title, text: box.message, icon: box.stopSign ? "stop" : "another", buttons: box.buttons, modal: box.modal };
        for (const [part, wanted] of Object.entries(value)) compare(`the error box's ${part}`, shown[part], wanted);
      }
    } else if (notShownHere(what)) {
      diagnostics.add(`not shown in the page: ${what} (${notShownHere(what)})`);
    } else {
      found.push(`no means to check ${what}`);
    }
  }
  return found;
}

// The expectations, again and again until the page shows them or patience runs out: the
// browser's clipboard answers a moment after the command.
async function check(expected, diagnostics) {
  const deadline = Date.now() + kPatienceMs;
  let found = await differences(expected, diagnostics);
  while (found.length > 0 && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    found = await differences(expected, diagnostics);
  }
  return found;
}

describe("the window scenarios", () => {
  for (const scenario of scenarios) {
    test(scenario.name, async (t) => {
      if (notApplyingHere(scenario)) return t.skip(`not on the page: ${notApplyingHere(scenario)}`);
      const diagnostics = new Set();
      if (scenario.startedAs) diagnostics.add(`not honoured by the page: startedAs (${notShownHere("startedAs")})`);
      await page.goto(server.url);
      for (const [index, step] of scenario.steps.entries()) {
        await act(step);
        const found = await check(expectationsOf(step), diagnostics);
        assert.deepEqual(found, [], `step ${index + 1} ${JSON.stringify(step).slice(0, 300)}`);
      }
      for (const line of diagnostics) t.diagnostic(line);
      assert.deepEqual(await page.pageErrors(), []);
    });
  }
});

describe("the page's own", () => {
  beforeEach(() => page.goto(server.url)); // afresh

  test("where the browser offers no asynchronous clipboard, the copy command puts the same bytes", async () => {
    // A name of its own: no earlier test put these lines on the clipboard.
    const segment = ["-58.5", "-34.6", "-58.49", "-34.595", "Respaldo"];
    await fillFields(page, Object.fromEntries(["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"].map((name, i) => [name, segment[i]])));
    await clickControl(page, "Button1");
    await page.evaluate(() => {
      window.clipboardProperty = Object.getOwnPropertyDescriptor(Navigator.prototype, "clipboard");
      Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined, configurable: true });
    });
    await clickControl(page, "Button3");
    await page.evaluate(() => {
      Object.defineProperty(Navigator.prototype, "clipboard", window.clipboardProperty);
    });
    assert.deepEqual(await clipboardBytes(page), await textOf({ linesOf: segment }));
    assert.equal(await focusedControl(page), "Memo1");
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
    test(`the error box keeps the keyboard: ${row}`, async () => {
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
        await withKeysHeld(["Shift"], () => page.keyboard.press("Tab"));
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
});
