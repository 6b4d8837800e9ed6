// How long a page of the site takes to its first screen, against a blank page that paints
// one canvas, with Chromium's processors slowed four times: five runs of each page, medians.
//   node bench/first_screen.mjs [SITE_FOLDER]      (bench/first_screen.sh builds and runs it)
// Each run opens the page in a new browser context, so that nothing is cached ("first
// visit"), then loads it again in the same context, as a chained page finds the module in
// the browser's cache ("again"). Times are from the start of the page's navigation.
import { copyFileSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../tests/browser/static_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..');
const modules = process.env.BROWSER_TEST_MODULES ?? join(repo, 'tests', 'browser');
const { chromium } = createRequire(join(modules, 'package.json'))('playwright-core');
const { chromiumOnPath } = await import('../tests/browser/page_driver.mjs');

const siteFolder = process.argv[2] ?? join(repo, 'build', 'browser', 'site');
const runs = Number(process.env.FIRST_SCREEN_RUNS ?? 5);
const slowdown = 4;
const target = 2.0;
const programs = ['tarvelin', 'newton-unit', 'bisection-unit'];

// The least a page can do to show a screen of the same size.
const blankPage = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>One canvas</title></head>
<body><canvas id="screen" width="640" height="200"></canvas>
<script>
  var context = document.getElementById('screen').getContext('2d');
  context.fillStyle = '#0000aa';
  context.fillRect(0, 0, 640, 200);
  performance.mark('first-present');
</script></body></html>
`;

// What the page tells of its start, in milliseconds from the start of its navigation:
// when its script and module had arrived, the page's own marks (module compiled and
// instantiated, runtime ready, first present) and when the program first waited for a key.
function pageTimes() {
  const times = {};
  const [navigation] = performance.getEntriesByType('navigation');
  times.page = navigation.responseEnd;
  for (const entry of performance.getEntriesByType('paint'))
    if (entry.name === 'first-paint') times['first paint'] = entry.startTime;
  for (const entry of performance.getEntriesByType('resource')) {
    if (entry.name.endsWith('.js') && !entry.name.includes('picture-encoder')) times['script arrived'] = entry.responseEnd;
    if (entry.name.endsWith('.wasm') && !entry.name.includes('picture-encoder')) times['module arrived'] = entry.responseEnd;
  }
  for (const mark of performance.getEntriesByType('mark')) times[mark.name] = mark.startTime;
  const page = window.consolePage;
  if (page && page.firstWaitMilliseconds !== null) times['first wait'] = page.firstWaitMilliseconds;
  // A page that marks no present of its own has shown its first screen when it first waits.
  if (times['first-present'] === undefined) times['first-present'] = times['first wait'];
  return times;
}

function shown() {
  return performance.getEntriesByName('first-present').length > 0 || window.consolePage?.firstWaitMilliseconds > 0;
}

async function timesOf(page, address) {
  await page.goto(address);
  await page.waitForFunction(shown, null, { polling: 50, timeout: 60000 });
  return page.evaluate(pageTimes);
}

// One run of a page: a first visit and a second load, each slowed down.
async function run(browser, address) {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1024, height: 800 } });
  try {
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const first = await timesOf(page, address);
    const again = await timesOf(page, address);
    return { first, again };
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = values.filter((value) => value !== undefined).sort((a, b) => a - b);
  return sorted.length === 0 ? undefined : sorted[Math.floor(sorted.length / 2)];
};

function medians(results) {
  const names = new Set(results.flatMap((times) => Object.keys(times)));
  return Object.fromEntries([...names].map((name) => [name, median(results.map((times) => times[name]))]));
}

const order = ['page', 'first paint', 'script arrived', 'module arrived', 'module-compiled', 'module-instantiated',
               'runtime-ready', 'first-present', 'first wait'];
const format = (value) => (value === undefined ? '-' : value.toFixed(1));

const served = mkdtempSync(join(tmpdir(), 'first-screen-'));
const browser = await chromium.launch({
  executablePath: chromiumOnPath(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});
try {
  for (const name of readdirSync(siteFolder)) copyFileSync(join(siteFolder, name), join(served, name));
  writeFileSync(join(served, 'one-canvas.html'), blankPage);
  const server = await serveFolder(served);
  const pages = ['one-canvas', ...programs];
  const results = Object.fromEntries(pages.map((name) => [name, { first: [], again: [] }]));
  // The pages take turns, so that a busy moment of the machine falls on all of them alike.
  for (let count = 0; count < runs; ++count) {
    for (const name of pages) {
      const { first, again } = await run(browser, `${server.address}${name}.html`);
      results[name].first.push(first);
      results[name].again.push(again);
    }
  }
  await server.close();

  console.log(`Milliseconds from navigation, processors ${slowdown}x slower, medians of ${runs} runs`);
  for (const visit of ['first', 'again']) {
    console.log(`\n${visit === 'first' ? 'First visit (nothing cached)' : 'Again (the module in the browser\'s cache)'}`);
    const blank = medians(results['one-canvas'][visit])['first-present'];
    console.log(['page'.padEnd(16), ...order.map((name) => name.padStart(10))].join(' ') + '      ratio');
    for (const name of pages) {
      const times = medians(results[name][visit]);
      const ratio = median(results[name][visit].map((one) => one['first-present'])) / blank;
      console.log([name.padEnd(16), ...order.map((step) => format(times[step]).padStart(10))].join(' ') +
                  `  ${ratio.toFixed(2).padStart(8)}x`);
    }
  }
  console.log(`\nRatio: the first present against the blank page's; the target is at most ${target.toFixed(1)}x.`);
} finally {
  await browser.close();
  rmSync(served, { recursive: true, force: true });
}
