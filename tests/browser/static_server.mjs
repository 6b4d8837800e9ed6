// A static file server on the loopback address, as a teacher's web host would serve the
// site folder: each file with its validator, so that a browser keeps what it fetched and
// asks again only whether it changed. Pages named in `hidden` answer 404, to play a site
// with a page missing. `requests` lists what was asked and answered, in order.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Addresses as long as a browser sends (2 MB in Chromium), for a page's longest ?keys=.
const longestRequestHead = 4 << 20;

export async function serveFolder(folder, { hidden = [] } = {}) {
  const root = normalize(folder + sep);
  const requests = [];
  const server = createServer({ maxHeaderSize: longestRequestHead }, async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    const name = file.slice(root.length);
    const answer = (status, headers = {}, body = undefined) => {
      requests.push({ method: request.method, path, status });
      response.writeHead(status, headers).end(request.method === 'HEAD' ? undefined : body);
    };
    if (!file.startsWith(root) || hidden.includes(name)) return answer(404);
    try {
      const [body, facts] = await Promise.all([readFile(file), stat(file)]);
      const tag = `"${facts.size}-${Math.floor(facts.mtimeMs)}"`;
      // Kept, but asked about again before each use: a new build is seen at once.
      const headers = { 'Cache-Control': 'no-cache', ETag: tag };
      if (request.headers['if-none-match'] === tag) return answer(304, headers);
      answer(200, {
        ...headers,
        'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
      }, body);
    } catch {
      answer(404);
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
