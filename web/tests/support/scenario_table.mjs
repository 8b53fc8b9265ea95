// The window scenarios that every window's tests run (tests/window/scenarios.json), as the
// page's driver reads them: the steps, what the page should show after each, what the table
// says the page cannot show, and the texts the steps name, the marker lines from rumbalis-cli.
import { execFile } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { promisify } from "node:util";

// The name by which the table speaks of the page.
export const kWindow = "web";

const table = JSON.parse(readFileSync(new URL("../../../tests/window/scenarios.json", import.meta.url), "utf8"));

export const scenarios = table.scenarios;

// Why the page cannot show an expectation or honour a setting of that name; undefined when it can.
export const notShownHere = (key) => table.notShownIn?.[kWindow]?.[key];

// Why the scenario does not apply to the page; undefined when it does.
export const notApplyingHere = (scenario) => scenario.notIn?.[kWindow];

// `over` put over `under`: objects merged member by member, anything else replaced.
function merged(under, over) {
  const isObject = (value) => value !== null && typeof value === "object" && !Array.isArray(value);
  if (!isObject(under) || !isObject(over)) return over;
  const result = { ...under };
  for (const [key, value] of Object.entries(over)) result[key] = merged(under[key], value);
  return result;
}

// What the page should show after the step: its expectations, with what the page shows
// instead (the step's "web", whose "why" is required) put over them.
export function expectationsOf(step) {
  const instead = step[kWindow];
  if (instead === undefined) return step.expect ?? {};
  const { why, ...shown } = instead;
  if (!why) throw new Error(`a step says what the page shows instead, but not why: ${JSON.stringify(step)}`);
  return merged(step.expect ?? {}, shown);
}

const cli = process.env.RUMBALIS_CLI;
const linesCache = new Map();

// The marker lines that rumbalis-cli prints for the five field texts, each ended by CR LF.
async function linesOf(texts) {
  if (!cli || !existsSync(cli)) throw new Error(`RUMBALIS_CLI: rumbalis-cli of the release build (not found: ${cli})`);
  const key = JSON.stringify(texts);
  if (!linesCache.has(key)) {
    const run = promisify(execFile)(cli, ["--crlf", "--", ...texts], { encoding: "buffer", maxBuffer: 1 << 30 });
    linesCache.set(key, run.then(({ stdout }) => stdout));
  }
  return linesCache.get(key);
}

// A text of the table as bytes: a string; {repeat, times}; {linesOf: [five texts], from: n},
// the marker lines (the first n characters dropped); or an array of such parts, joined.
export async function textOf(value) {
  if (typeof value === "string") return Buffer.from(value, "utf8");
  if (Array.isArray(value)) return Buffer.concat(await Promise.all(value.map(textOf)));
  if (value?.repeat !== undefined) return Buffer.from(value.repeat.repeat(value.times), "utf8");
  if (value?.linesOf !== undefined) {
    const lines = await linesOf(value.linesOf);
    if (!value.from) return lines;
    return Buffer.from([...lines.toString("utf8")].slice(value.from).join(""), "utf8");
  }
  throw new Error(`not a text of the scenarios: ${JSON.stringify(value)}`);
}
