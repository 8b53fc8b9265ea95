// The page served from 127.0.0.1, as any static host would serve it: an http origin, where the
// clipboard can be granted. `requests` lists what was asked for.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { basename } from "node:path";

export const pagePath = process.env.RUMBALIS_PAGE;
if (!pagePath) throw new Error("RUMBALIS_PAGE: the built page (build/web/rumbalis.html)");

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
