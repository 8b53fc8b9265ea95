// The page with the longest list of an Earth circumference (0 0 to 0 360: 159,999 lines): the
// time from the click on Calcular until the list is drawn, and of Copiar código. Measured, not
// tested. Run after the web build:
//   RUMBALIS_PAGE=build/web/rumbalis.html node web/bench/long_list_benchmark.mjs [RUNS]
// Each run loads the page afresh and clicks Calcular at once, then again; then loads it afresh,
// waits a second (a person types the segment meanwhile) and clicks; then Copiar código. The
// first click at once may come before the browser has finished optimising the page's code.
import { fillFields, launchBrowser, openPage, servePage } from "../tests/support/browser.mjs";

const runs = Number(process.argv[2] ?? 5);

// The browser's event timing: from the click's input event to the next frame painted after its
// handlers (in steps of 8 ms). For Copiar código, also until the clipboard took the text.
async function timeClick(page, button) {
  await page.evaluate(() => {
    window.benchmark = { painted: null, clicked: null, copied: null };
    new PerformanceObserver((list, observer) => {
      const click = list.getEntries().find((entry) => entry.name === "click");
      if (!click) return;
      window.benchmark.painted = click.duration;
      observer.disconnect();
    }).observe({ type: "event", durationThreshold: 16 });
    document.addEventListener("click", (event) => { window.benchmark.clicked = event.timeStamp; }, { once: true, capture: true });
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (text) =>
      write(text).then(() => { window.benchmark.copied = performance.now() - window.benchmark.clicked; });
  });
  await page.click(`#${button}`);
  await page.waitForFunction(() => window.benchmark.painted !== null, { timeout: 10000 });
  return page.evaluate(() => window.benchmark);
}

const server = await servePage();
const browser = await launchBrowser();
await browser.defaultBrowserContext().overridePermissions(server.origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
const segment = { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "360", Edit6: "P" };
for (let run = 1; run <= runs; ++run) {
  let page = await openPage(browser, server.url);
  await fillFields(page, segment);
  const atOnce = await timeClick(page, "Button1");
  const again = await timeClick(page, "Button1");
  await page.close();
  page = await openPage(browser, server.url);
  await fillFields(page, segment);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const afterASecond = await timeClick(page, "Button1");
  const lines = await page.evaluate(() => document.getElementById("Memo1").value.split("\n").length - 1);
  const copy = await timeClick(page, "Button3");
  console.log(`run ${run}: ${lines} lines. Calcular to drawn: ${atOnce.painted} ms at once, ` +
    `${again.painted} ms again, ${afterASecond.painted} ms a second after loading. ` +
    `Copiar código to drawn: ${copy.painted} ms, to the clipboard: ${copy.copied?.toFixed(0)} ms`);
  await page.close();
}
await browser.close();
await server.close();
