// The page in headless Chromium for the tests: the browser started with a fresh profile and no
// network of its own, the page served from 127.0.0.1 (an http origin, where the clipboard can be
// granted), and the few inputs that puppeteer cannot send by itself.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import puppeteer from "puppeteer-core";

export const pagePath = process.env.RUMBALIS_PAGE;
if (!pagePath) throw new Error("RUMBALIS_PAGE: the built page (build/web/rumbalis.html)");

// Serves the page file alone, as any static host would; `requests` lists what was asked for.
export async function servePage() {
  const body = readFileSync(pagePath);
  const name = `/${basename(pagePath)}`;
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (request.url !== name) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}${name}`;
  return { url, origin: new URL(url).origin, requests, close: () => new Promise((r) => server.close(r)) };
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "rumbalis-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.RUMBALIS_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    ignoreDefaultArgs: ["--hide-scrollbars"], // the list's scroll bars are part of the window
    userDataDir: profile,
    args: [
      "--no-sandbox", // tests run as root
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A new tab with the page loaded and its calculation ready.
export async function openPage(browser, url, { width = 800, height = 600 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  page.pageErrors = errors;
  await page.goto(url, { waitUntil: "load" });
  await page.evaluate(() => window.rumbalisReady);
  return page;
}

// The control that has the focus: the element of the layout that holds it.
export function focusedControl(page) {
  return page.evaluate(() => document.activeElement?.closest("[id]")?.id ?? "");
}

// Alt and a letter as the keyboard sends it: a key press, the character it types, the release.
// Puppeteer's own key presses send no character while Alt is held.
export async function pressAltLetter(page, letter) {
  const session = await page.createCDPSession();
  const key = letter.toLowerCase();
  const code = `Key${key.toUpperCase()}`;
  const keyCode = key.toUpperCase().charCodeAt(0);
  const common = { modifiers: 1, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  await session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
  await session.send("Input.dispatchKeyEvent", { type: "char", text: key, unmodifiedText: key, ...common });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
  await session.detach();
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
export async function clipboardBytes(page) {
  const bytes = await page.evaluate(async () => {
    for (const item of await navigator.clipboard.read()) {
      if (item.types.includes("text/plain")) {
        return [...new Uint8Array(await (await item.getType("text/plain")).arrayBuffer())];
      }
    }
    return null;
  });
  return bytes === null ? null : Buffer.from(bytes);
}

export function grantClipboard(browser, origin) {
  return browser
    .defaultBrowserContext()
    .overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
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
