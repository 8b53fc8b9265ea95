// Chromium and Firefox, Debian's own, driven by puppeteer-core (which downloads no browser):
// Chromium over its DevTools protocol, Firefox over WebDriver BiDi. Each started with a fresh
// profile of its own, headless.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

function launchOptions(engine, executablePath, profile) {
  if (engine === "firefox") {
    return {
      browser: "firefox",
      executablePath,
      headless: true,
      userDataDir: profile,
      // The clipboard read back by the tests without the paste prompt a person would see.
      extraPrefsFirefox: { "dom.events.testing.asyncClipboard": true },
    };
  }
  return {
    executablePath,
    headless: true,
    ignoreDefaultArgs: ["--hide-scrollbars"], // shown as a person sees the page
    userDataDir: profile,
    args: [
      "--no-sandbox", // tests run as root
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  };
}

class PuppeteerPage {
  constructor(engine, page) {
    this.engine = engine;
    this.page = page;
    this.keyboard = page.keyboard;
    this.mouse = page.mouse;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error));
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: "load" });
    await this.page.evaluate(() => window.rumbalisReady);
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  click(selector) {
    return this.page.click(selector);
  }

  // Chromium sends the character of a key held with Alt only through its input protocol: a key
  // press, the character, the release, as the keyboard does.
  async pressAltLetter(letter) {
    const key = letter.toLowerCase();
    if (this.engine !== "chromium") {
      await this.keyboard.down("Alt");
      await this.keyboard.press(key);
      await this.keyboard.up("Alt");
      return;
    }
    const session = await this.page.createCDPSession();
    const keyCode = key.toUpperCase().charCodeAt(0);
    const common = { modifiers: 1, key, code: `Key${key.toUpperCase()}`, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
    await session.send("Input.dispatchKeyEvent", { type: "char", text: key, unmodifiedText: key, ...common });
    await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    await session.detach();
  }

  async screenshotOf(selector) {
    return Buffer.from(await (await this.page.$(selector)).screenshot());
  }

  // The clipboard's text/plain as bytes; null when it holds none. They cross from the page in
  // base64: a list of numbers would take seconds for a long list.
  async clipboardBytes() {
    const base64 = await this.page.evaluate(async () => {
      for (const item of await navigator.clipboard.read()) {
        if (!item.types.includes("text/plain")) continue;
        const bytes = new Uint8Array(await (await item.getType("text/plain")).arrayBuffer());
        let text = "";
        for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
        return btoa(text);
      }
      return null;
    });
    return base64 === null ? null : Buffer.from(base64, "base64");
  }

  // The SHA-256 of the clipboard's text/plain, in hex, taken in the page; null when it holds
  // none. For long texts, which would take long to cross.
  clipboardDigest() {
    return this.page.evaluate(async () => {
      for (const item of await navigator.clipboard.read()) {
        if (!item.types.includes("text/plain")) continue;
        const digest = await crypto.subtle.digest("SHA-256", await (await item.getType("text/plain")).arrayBuffer());
        return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
      }
      return null;
    });
  }

  async pageErrors() {
    return this.errors.map(String);
  }

  // Cuts the network off and lists what the page asks for from then on.
  async watchRequests() {
    const requests = [];
    this.page.on("request", (request) => requests.push(request.url()));
    await this.page.setOfflineMode(true);
    return requests;
  }

  close() {
    return this.page.close();
  }
}

export async function launchPuppeteerBrowser(engine, executablePath) {
  const profile = mkdtempSync(join(tmpdir(), `rumbalis-${engine}-`));
  const browser = await puppeteer.launch(launchOptions(engine, executablePath, profile));
  return {
    engine,
    async newPage({ width, height }) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      return new PuppeteerPage(engine, page);
    },
    // Firefox lets the tests read the clipboard by its settings above.
    async grantClipboard(origin) {
      if (engine !== "chromium") return;
      await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    },
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
