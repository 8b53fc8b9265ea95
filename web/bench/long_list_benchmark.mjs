// The page with the longest list of an Earth circumference (0 0 to 0 360: 159,999 lines), in
// each browser engine: the time from the click on Calcular until the list is drawn, and of
// Copiar código. Measured, not tested. Run after the web build:
//   RUMBALIS_PAGE=build/web/rumbalis.html node web/bench/long_list_benchmark.mjs [RUNS [ENGINE...]]
// (engines: chromium, firefox, webkit; all three by default). Each run loads the page afresh and
// clicks Calcular at once, then again; then loads it afresh, waits a second (a person types the
// segment meanwhile) and clicks; then Copiar código. The first click at once may come before
// the browser has finished optimising the page's code.
import { fillFields, launchBrowser, openPage, servePage } from "../tests/support/browser.mjs";

const runs = Number(process.argv[2] ?? 5);
const engines = process.argv.length > 3 ? process.argv.slice(3) : ["chromium", "firefox", "webkit"];

// The same measure in every engine: from the click's input event until the frame after its
// handlers is painted (a task queued by that frame's animation callback runs after the paint);
// for Copiar código, also until the clipboard took the text.
async function timeClick(page, button) {
  await page.evaluate((button) => {
    let clicked = null;
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    const copied = new Promise((resolve) => {
      navigator.clipboard.writeText = (text) => write(text).then(() => resolve(performance.now()));
    });
    const drawn = new Promise((resolve) => {
      document.addEventListener("click", (event) => {
        clicked = event.timeStamp;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now());
          channel.port2.postMessage(null);
        });
      }, { capture: true, once: true });
    });
    window.benchmarkClick = Promise.all([drawn, button === "Button3" ? copied : null])
      .then(([drawnAt, copiedAt]) => ({ drawn: drawnAt - clicked, copied: copiedAt && copiedAt - clicked }));
  }, button);
  await page.click(`#${button}`);
  return page.evaluate(() => window.benchmarkClick);
}

const ms = (time) => `${Math.round(time)} ms`;
const server = await servePage();
const segment = { Edit1: "0", Edit2: "0", Edit3: "0", Edit4: "360", Edit6: "P" };
for (const engine of engines) {
  const browser = await launchBrowser(engine);
  await browser.grantClipboard(server.origin);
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
    console.log(`${engine} run ${run}: ${lines} lines. Calcular to drawn: ${ms(atOnce.drawn)} at once, ` +
      `${ms(again.drawn)} again, ${ms(afterASecond.drawn)} a second after loading. ` +
      `Copiar código to drawn: ${ms(copy.drawn)}, to the clipboard: ${ms(copy.copied)}`);
    await page.close();
  }
  await browser.close();
}
await server.close();
