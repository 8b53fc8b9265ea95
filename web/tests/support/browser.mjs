// The page in a browser for the tests: Chromium, Firefox or WebKit, as RUMBALIS_BROWSER names
// it, each the one Debian ships. Whichever it is, the tests see one small page interface
// (puppeteer_browser.mjs and webkit_browser.mjs): goto, evaluate, click, keyboard, mouse,
// pressAltLetter, screenshotOf, clipboardBytes, clipboardDigest, pageErrors, watchRequests and
// close. The helpers below work the same in all three.
import { launchPuppeteerBrowser } from "./puppeteer_browser.mjs";
import { launchWebKitBrowser } from "./webkit_browser.mjs";

import { servePage } from "./page_server.mjs";

export { pagePath, servePage } from "./page_server.mjs";

export const engine = process.env.RUMBALIS_BROWSER || "chromium";

export function launchBrowser(name = engine) {
  const programs = process.env;
  switch (name) {
    case "chromium":
      return launchPuppeteerBrowser(name, programs.RUMBALIS_CHROMIUM || "/usr/bin/chromium");
    case "firefox":
      return launchPuppeteerBrowser(name, programs.RUMBALIS_FIREFOX || "/usr/lib/firefox-esr/firefox-esr");
    case "webkit":
      return launchWebKitBrowser({
        driverProgram: programs.RUMBALIS_WEBKIT_DRIVER || "WebKitWebDriver",
        miniBrowser: programs.RUMBALIS_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
      });
    default:
      throw new Error(`RUMBALIS_BROWSER: chromium, firefox or webkit, not ${name}`);
  }
}

// A new page with the page loaded and its calculation ready.
export async function openPage(browser, url, { width = 800, height = 600 } = {}) {
  const page = await browser.newPage({ width, height });
  await page.goto(url);
  return page;
}

// For one test file: the page served and opened in a browser started for it; with `clipboard`
// the page may use the clipboard. stopPageUnderTest ends both.
export async function startPageUnderTest({ clipboard = false } = {}) {
  const server = await servePage();
  let browser = null;
  try {
    browser = await launchBrowser();
    if (clipboard) await browser.grantClipboard(server.origin);
    return { server, browser, page: await openPage(browser, server.url) };
  } catch (error) {
    await stopPageUnderTest({ server, browser });
    throw error;
  }
}

export async function stopPageUnderTest({ server, browser }) {
  await browser?.close();
  await server?.close();
}

// The control that has the focus: the element of the layout that holds it.
export function focusedControl(page) {
  return page.evaluate(() => document.activeElement?.closest("[id]")?.id ?? "");
}

// Sets the five fields as typed text would, all at once (typing each is for the typing tests).
export function fillFields(page, fields) {
  return page.evaluate((fields) => {
    for (const [name, text] of Object.entries(fields)) document.getElementById(name).value = text;
  }, fields);
}

export function textsOf(page, names) {
  return page.evaluate(
    (names) => Object.fromEntries(names.map((name) => {
      const element = document.getElementById(name);
      return [name, "value" in element ? element.value : element.textContent];
    })),
    names,
  );
}

// Clicks a control as the mouse does and waits until its command has done its work.
export async function clickControl(page, name) {
  await page.click(`#${name}`);
  await settle(page);
}

// Waits until what the last input started has run (the commands finish within a task).
export function settle(page) {
  return page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

// The clipboard's text as bytes (UTF-8), as another program would read them.
export function clipboardBytes(page) {
  return page.clipboardBytes();
}

// The error box as the user sees it: whether it is open and modal, its title, message, icon
// and buttons.
export function errorBoxOf(page) {
  return page.evaluate(() => {
    const box = document.querySelector("dialog, [role=alertdialog]");
    const visible = (element) => element !== null && element.getClientRects().length > 0;
    return {
      open: box.open,
      modal: box.matches(":modal"),
      title: box.querySelector("#ErrorBoxTitle")?.textContent,
      message: box.querySelector("#ErrorBoxMessage")?.textContent,
      stopSign: visible(box.querySelector("svg.error-icon")),
      buttons: [...box.querySelectorAll("button")].filter(visible).map((b) => b.textContent),
    };
  });
}
