// What a screen reader is told of the page, in each engine's own accessibility tree: each
// control's role and name (the names the layout gives, page_table.js), the window's heading,
// and the error box, a modal alert dialog that is named by its title and read out by its message
// as it opens; and axe-core's check of the page finds nothing wrong, before and while the box
// is open.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { clickControl, errorBoxOf, fillFields, settle, startPageUnderTest, stopPageUnderTest } from "./support/browser.mjs";
import { accessibleOf, axeViolations, descriptionOf } from "./support/accessibility.mjs";

const { kAccessibleNames, kButtons, kCodeList, kFields, kValueLabels } = await import(pathToFileURL(process.env.RUMBALIS_PAGE_TABLE));

// The role each kind of control has for a screen reader; the code list's is its editing
// surface's.
const kRoles = [
  ...kFields.map((name) => [name, "textbox"]),
  ...kValueLabels.map((name) => [name, "status"]), // an output: a calculation's result
  ...kButtons.map((name) => [name, "button"]),
  [kCodeList, "textbox"],
];
const selectorOf = (name) => (name === kCodeList ? `#${name} .cm-content` : `#${name}`);

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest()));
after(() => stopPageUnderTest({ server, browser }));

test("each control has its role and the name the layout gives it", async () => {
  assert.deepEqual(kRoles.map(([name]) => name).sort(), Object.keys(kAccessibleNames).sort());
  for (const [name, role] of kRoles) {
    const expected = { role, name: kAccessibleNames[name] };
    assert.deepEqual(await accessibleOf(page, selectorOf(name), expected), expected, name);
  }
  const heading = { role: "heading", name: await page.evaluate(() => document.getElementById("Label1").textContent) };
  assert.deepEqual(await accessibleOf(page, "#Label1", heading), heading);
});

test("a value label keeps its name when it shows a result", async () => {
  await fillFields(page, { Edit1: "-58.5", Edit2: "-34.6", Edit3: "-58.49", Edit4: "-34.595", Edit6: "Hito" });
  await clickControl(page, "Button1");
  const expected = { role: "status", name: kAccessibleNames.Label17 };
  assert.deepEqual(await accessibleOf(page, "#Label17", expected), expected);
  assert.equal(await page.evaluate(() => document.getElementById("Label17").textContent), "   1.1");
});

test("axe-core finds nothing wrong with the page", async () => {
  assert.deepEqual(await axeViolations(page), []);
});

test("the error box is a modal alert dialog, named by its title, its message read as it opens", async () => {
  await fillFields(page, { Edit2: "0", Edit4: "1e307" });
  await clickControl(page, "Button1");
  const box = await errorBoxOf(page);
  assert.deepEqual([box.open, box.modal], [true, true]);
  const expected = { role: "alertdialog", name: box.title };
  assert.deepEqual(await accessibleOf(page, "#ErrorBox", expected), expected);
  // What is read out with it: Chromium's tree gives the description; elsewhere its source.
  const description = await descriptionOf(page, "#ErrorBox");
  if (description !== null) assert.equal(description, "Floating point overflow.");
  const described = await page.evaluate(() => {
    const dialog = document.getElementById("ErrorBox");
    return {
      modal: dialog.getAttribute("aria-modal"),
      description: document.getElementById(dialog.getAttribute("aria-describedby"))?.textContent,
      label: document.getElementById(dialog.getAttribute("aria-labelledby"))?.textContent,
    };
  });
  assert.deepEqual(described, { modal: "true", description: "Floating point overflow.", label: box.title });
  assert.deepEqual(await axeViolations(page), []);
  await page.keyboard.press("Enter");
  await settle(page);
  assert.equal((await errorBoxOf(page)).open, false);
});
