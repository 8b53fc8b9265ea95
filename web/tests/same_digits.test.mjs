// The page's digits are rumbalis-cli's digits: the three values and every marker line of the
// page, after Calcular, against `rumbalis-cli --summary` on the same five texts (the release
// build's), and the message of an error against the one the program prints.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { existsSync } from "node:fs";
import { after, before, test } from "node:test";
import { promisify } from "node:util";
import { startPageUnderTest, stopPageUnderTest } from "./support/browser.mjs";

const cli = process.env.RUMBALIS_CLI;
if (!cli || !existsSync(cli)) throw new Error(`RUMBALIS_CLI: rumbalis-cli of the release build (not found: ${cli})`);

let browser, server, page;
before(async () => ({ server, browser, page } = await startPageUnderTest()));
after(() => stopPageUnderTest({ server, browser }));

// What rumbalis-cli prints for the five texts: the summary and lines, and an error's message.
async function cliOutput(texts) {
  try {
    const { stdout } = await promisify(execFile)(cli, ["--summary", "--", ...texts], { maxBuffer: 1 << 30 });
    return { shown: stdout, error: null };
  } catch (failure) {
    if (failure.code !== 1) throw failure;
    return { shown: failure.stdout, error: failure.stderr.replace(/\n$/, "") };
  }
}

// The same on the page: Limpiar Todo, the five fields, Calcular; the values the run showed in
// the program's summary form, the list, and the error box's message (the box then closed).
function pageOutputs(cases) {
  return page.evaluate(async (cases) => {
    const byId = (id) => document.getElementById(id);
    const outputs = [];
    for (const texts of cases) {
      byId("Button2").click();
      ["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"].forEach((name, i) => { byId(name).value = texts[i]; });
      byId("Button1").click();
      await new Promise((resolve) => setTimeout(resolve, 0));
      const summary = [
        ["Distancia recta:", byId("Label17").textContent, " Kmtrs"],
        ["Cantidad de Marcadores:", byId("Label14").textContent, ""],
        ["Dirección del Compás:", byId("Label13").textContent, ""],
      ].filter(([, value]) => value !== "").map(([caption, value, unit]) => `${caption} ${value}${unit}\n`);
      const box = byId("ErrorBox");
      const error = box.open ? byId("ErrorBoxMessage").textContent : null;
      if (box.open) box.querySelector("button").click();
      outputs.push({ shown: summary.join("") + byId("Memo1").value, error });
    }
    return outputs;
  }, cases);
}

async function compare(cases) {
  const shown = await pageOutputs(cases);
  for (const [i, texts] of cases.entries()) {
    const expected = await cliOutput(texts);
    assert.ok(shown[i].shown === expected.shown, `${JSON.stringify(texts)}: the page shows\n` +
      `${shown[i].shown.slice(0, 2000)}\nrumbalis-cli prints\n${expected.shown.slice(0, 2000)}`);
    assert.equal(shown[i].error, expected.error, JSON.stringify(texts));
  }
}

test("the worked example", () => compare([["-58.5", "-34.6", "-58.49", "-34.595", "Hito"]]));

test("the 159,999 lines of an Earth circumference", () => compare([["0", "0", "0", "360", "P"]]));

test("errors: the calculation's own, with what it showed before them", () => compare([
  ["0", "0", "0", "1e307", "Hito"], // the distance overflows
  ["1e400", "0", "0", "1", "Hito"], // no double holds the start
  ["0", "1e308", "0", "-1e308", "Hito"],
  ["-1e308", "0", "1e308", "0", "Hito"],
]));

test("texts that are no clean numbers, and names beyond ASCII", () => compare([
  ["", "", "", "0.01", ""],
  ["12,5", "-34.6", "12.51", " -34.59", "Ñandú"],
  ["Edit1", "Edit2", "Edit3", "Edit4", "Edit6"],
  ["+1.5e-1", "1E0", ".5", "-.25", "🚩 Hito 🚩"],
  ["1e300", "1e300", "-1e300", "-1e300", "P"],
  ["-180", "-90", "-179.9", "-89.95", "a\u00a0b\u2028c"],
  ["1", "2", "1", "1.5 ", "P"], // read as the program has always read it: 15
]));

// Pseudo-random, repeatable: the same segments on every run.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

test("random segments on the globe, their coordinates written every way a person might", () => {
  const next = random(20240607);
  const pick = (items) => items[Math.floor(next() * items.length)];
  const decimal = (value) => value.toFixed(Math.floor(next() * 9));
  const written = (value) => pick([
    () => decimal(value),
    () => String(value),
    () => value.toExponential(Math.floor(next() * 6)),
    () => ` ${decimal(value)}`, // a blank after the digits would make a number of billions
  ])();
  const names = ["Hito", "", "P", "Mojón ñ", "km 12", "x".repeat(200), "🚩", "Marker ( 1 2 )"];
  const cases = [];
  for (let i = 0; i < 100; ++i) {
    const lon = next() * 360 - 180;
    const lat = next() * 180 - 90;
    const reach = next() < 0.05 ? 40 : 2; // now and then a long one, thousands of lines
    cases.push([
      written(lon), written(lat),
      written(lon + (next() - 0.5) * reach), written(lat + (next() - 0.5) * reach),
      pick(names),
    ]);
  }
  return compare(cases);
});
