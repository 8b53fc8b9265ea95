// WebKit as Debian builds it for GTK: its WebDriver server (WebKitWebDriver) starts the
// MiniBrowser on a virtual display of the test's own, and selenium-webdriver talks W3C WebDriver
// to it. One page at a time, in the browser's one window.
import { execFile, spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { createServer } from "node:net";
import { promisify } from "node:util";
import { Builder, Key, Origin } from "selenium-webdriver";
import { startVirtualDisplay } from "./virtual_display.mjs";

// Puppeteer's key names, which the tests use, as WebDriver's keys.
const kKeys = {
  Alt: Key.ALT, Backspace: Key.BACK_SPACE, Control: Key.CONTROL, Delete: Key.DELETE, End: Key.END,
  Enter: Key.RETURN, Escape: Key.ESCAPE, Home: Key.HOME, Shift: Key.SHIFT, Space: " ", Tab: Key.TAB,
};
const keyOf = (name) => kKeys[name] ?? (/^Key[A-Z]$/.test(name) ? name.slice(3).toLowerCase() : name);

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

async function waitUntilServing(url, process) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    if (process.exitCode !== null) throw new Error(`WebKitWebDriver ended (status ${process.exitCode})`);
    try {
      if ((await fetch(`${url}/status`)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error("WebKitWebDriver did not answer");
}

// What the page reports of its errors: WebDriver passes on no console and no page error, so
// the page collects them itself once loaded.
const kCollectErrors = `
  window.rumbalisPageErrors = [];
  addEventListener("error", (event) => window.rumbalisPageErrors.push(String(event.error ?? event.message)));
  addEventListener("unhandledrejection", (event) => window.rumbalisPageErrors.push(String(event.reason)));`;

class WebKitPage {
  constructor(driver, display) {
    this.engine = "webkit";
    this.driver = driver;
    this.display = display;
    this.pointer = { x: 0, y: 0 };
    const actions = (build) => build(driver.actions()).perform();
    this.keyboard = {
      press: (key) => actions((a) => a.keyDown(keyOf(key)).keyUp(keyOf(key))),
      down: (key) => actions((a) => a.keyDown(keyOf(key))),
      up: (key) => actions((a) => a.keyUp(keyOf(key))),
      type: (text) => actions((a) => a.sendKeys(text)),
    };
    const at = (a, x, y) => {
      this.pointer = { x: Math.round(x), y: Math.round(y) };
      return a.move({ ...this.pointer, origin: Origin.VIEWPORT });
    };
    this.mouse = {
      move: (x, y) => actions((a) => at(a, x, y)),
      down: () => actions((a) => a.press()),
      up: () => actions((a) => a.release()),
      click: (x, y) => actions((a) => at(a, x, y).press().release()),
    };
  }

  async goto(url) {
    await this.driver.get(url);
    await this.driver.executeScript(kCollectErrors);
    await this.driver.executeScript("return window.rumbalisReady");
  }

  // WebDriver waits for a promise the script returns.
  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async click(selector) {
    const [x, y] = await this.evaluate((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }, selector);
    await this.mouse.click(x, y);
  }

  pressAltLetter(letter) {
    return this.driver.actions().keyDown(Key.ALT).sendKeys(letter.toLowerCase()).keyUp(Key.ALT).perform();
  }

  // The whole view, cut to the element in the page. (The browser's own screenshot of an
  // element comes partly black.) Taken once the last change is drawn: the browser's screenshot
  // is of the last frame it put on the screen, a frame or two behind the page.
  async screenshotOf(selector) {
    await this.evaluate(() => new Promise((resolve) => {
      const frames = (count) => (count ? requestAnimationFrame(() => frames(count - 1)) : setTimeout(resolve, 100));
      frames(3);
    }));
    const view = await this.driver.takeScreenshot();
    const cut = await this.evaluate(async (view, selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${view}`)).blob());
      const canvas = new OffscreenCanvas(box.width, box.height);
      canvas.getContext("2d").drawImage(image, -box.left, -box.top);
      const png = new Uint8Array(await (await canvas.convertToBlob({ type: "image/png" })).arrayBuffer());
      let text = "";
      for (const byte of png) text += String.fromCharCode(byte);
      return btoa(text);
    }, view, selector);
    return Buffer.from(cut, "base64");
  }

  // The browser lets a page read the clipboard only after a person's paste; another program
  // reads it here, as any program the list is pasted into would.
  async clipboardBytes() {
    try {
      const { stdout } = await promisify(execFile)("xclip", ["-o", "-selection", "clipboard", "-target", "UTF8_STRING"], {
        env: { ...process.env, DISPLAY: this.display }, encoding: "buffer", timeout: 10000, maxBuffer: 1 << 30,
      });
      return stdout;
    } catch {
      return null; // nothing on the clipboard
    }
  }

  async clipboardDigest() {
    const bytes = await this.clipboardBytes();
    return bytes === null ? null : createHash("sha256").update(bytes).digest("hex");
  }

  pageErrors() {
    return this.evaluate(() => window.rumbalisPageErrors ?? []);
  }

  // WebDriver shows nothing of the requests a page makes.
  watchRequests() {
    return null;
  }

  close() {
    return this.driver.get("about:blank");
  }
}

export async function launchWebKitBrowser({ driverProgram, miniBrowser }) {
  const display = await startVirtualDisplay();
  const port = await freePort();
  const server = spawn(driverProgram, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display.display },
    stdio: ["ignore", "ignore", "inherit"],
  });
  const url = `http://127.0.0.1:${port}`;
  let driver;
  try {
    await waitUntilServing(url, server);
    driver = await new Builder().usingServer(url).withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
    }).build();
  } catch (error) {
    server.kill();
    await display.stop();
    throw error;
  }
  return {
    engine: "webkit",
    // The window made as large as the viewport asked for.
    async newPage({ width, height }) {
      await driver.manage().window().setRect({ x: 0, y: 0, width, height });
      const [innerWidth, innerHeight] = await driver.executeScript("return [innerWidth, innerHeight]");
      await driver.manage().window().setRect({ x: 0, y: 0, width: 2 * width - innerWidth, height: 2 * height - innerHeight });
      return new WebKitPage(driver, display.display);
    },
    async grantClipboard() {},
    async close() {
      try {
        await driver.quit();
      } finally {
        await new Promise((resolve) => {
          if (server.exitCode !== null) resolve();
          server.on("exit", resolve);
          server.kill();
        });
        await display.stop();
      }
    },
  };
}
