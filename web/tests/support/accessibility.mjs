// What a screen reader is told of the page, read through each engine's own accessibility tree
// as its driver offers it: Chromium's accessibility snapshot (puppeteer, over its DevTools
// protocol), WebKit's computed role and label (WebDriver), and in Firefox, whose WebDriver BiDi
// shows no tree, the elements that its tree finds by role and name (puppeteer's ARIA query, the
// protocol's accessibility locator). And axe-core's check of the page, run inside it.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { By } from "selenium-webdriver";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The element's role and name as the engine's tree has them, for `expected` ({role, name}): in
// Chromium and WebKit as the tree has them; in Firefox `expected` itself where its tree finds
// this element by that role and name, and where it does not, what it finds by that name alone.
export async function accessibleOf(page, selector, expected) {
  switch (page.engine) {
    case "chromium": {
      const node = await page.page.accessibility.snapshot({ root: await page.page.$(selector), interestingOnly: false });
      return { role: node?.role, name: node?.name };
    }
    case "webkit": {
      const element = await page.driver.findElement(By.css(selector));
      return { role: await element.getAriaRole(), name: await element.getAccessibleName() };
    }
    default: {
      const isIt = (handles) => Promise.all(handles.map((handle) => handle.evaluate((e, s) => e === document.querySelector(s), selector)));
      const query = (criteria) => page.page.$$(`::-p-aria(${criteria})`).then(isIt);
      const quoted = JSON.stringify(expected.name);
      if ((await query(`[name=${quoted}][role="${expected.role}"]`)).includes(true)) return expected;
      return { role: (await query(`[name=${quoted}]`)).includes(true) ? "(another role)" : "(not found by that name)", name: expected.name };
    }
  }
}

// Chromium's tree alone says what a description is; elsewhere the element it is read from.
export async function descriptionOf(page, selector) {
  if (page.engine !== "chromium") return null;
  const node = await page.page.accessibility.snapshot({ root: await page.page.$(selector), interestingOnly: false });
  return node?.description ?? "";
}

// axe-core's violations on the page as it stands: for each rule broken, its id and the elements
// that break it.
export async function axeViolations(page) {
  const loaded = await page.evaluate(() => typeof window.axe === "object");
  if (!loaded) {
    await page.evaluate((source) => {
      const script = document.createElement("script");
      script.textContent = source;
      document.head.append(script);
    }, axeSource);
  }
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document, { resultTypes: ["violations"] });
    return violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(" ")).join(", ")}`);
  });
}
