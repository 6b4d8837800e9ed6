// The site's pages share one program module: a tour of the package downloads it once,
// whether the service worker keeps the site or the browser's cache alone does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openProgram, startContexts, typeScript } from './page_driver.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

const tour = [
  { keys: '1', path: '/newton-unit.html' },
  { keys: '3', path: '/tarvelin.html' },
  { keys: '2', path: '/bisection-unit.html' },
];

// How many times the server sent each of the module's files whole.
function moduleDownloads(requests) {
  const counts = {};
  for (const { method, path, status } of requests)
    if (method === 'GET' && status === 200 && path.startsWith('/tarvelin-units.')) counts[path] = (counts[path] ?? 0) + 1;
  return counts;
}

const caches = [
  { what: 'the service worker keeps the site', serviceWorkers: 'allow' },
  { what: 'without a service worker', serviceWorkers: 'block' },
];

for (const { what, serviceWorkers } of caches) {
  test(`a tour of the package downloads the program module once: ${what}`, async () => {
    const asked = site.requests.length;
    const { context } = await site.newContext({ serviceWorkers });
    const page = await openProgram({ context, address: site.address }, 'tarvelin');
    for (const row of tour) assert.equal((await typeScript(page, row.keys)).path, row.path, `after ${row.keys}`);
    // The worker has filled its cache: everything it fetched is counted.
    if (serviceWorkers === 'allow') await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(moduleDownloads(site.requests.slice(asked)),
                     { '/tarvelin-units.js': 1, '/tarvelin-units.wasm': 1 });
    await context.close();
  });
}
