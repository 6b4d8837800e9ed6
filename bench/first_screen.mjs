// How long a page of the site takes to show its first screen, against a blank page that
// paints one canvas, with Chromium's processors slowed four times; medians of five runs.
//   node bench/first_screen.mjs [SITE_FOLDER...]    (bench/first_screen.sh builds and runs it)
// Several site folders, such as two builds to compare, take their turns in every run.
// Each run opens every page in a new browser context, so that nothing is cached ("first
// visit"), and then, as a tour of the package goes, each page after the one before it in a
// new context: a unit after the package menu, the menu after a unit ("next page"), with
// whatever the page before left in the browser's cache. FIRST_SCREEN_RUNS=N takes N runs
// instead of five.
//
// Times are milliseconds from the start of the page's navigation. "screen" is the frame
// that shows the first picture drawn on a canvas: the first animation frame after it, when
// the page has let the browser paint. Before it, where the page tells them: the page, its
// script and its module arrived; the module compiled; the script ran; the module
// instantiated; the picture drawn.
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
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

const siteFolders = process.argv.length > 2 ? process.argv.slice(2) : [join(repo, 'build', 'browser', 'site')];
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
</script></body></html>
`;

// In every page before its own scripts: the first picture drawn on a canvas, and the frame
// after it, found the same way on every page and every build.
function watchFirstPicture() {
  const prototype = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage', 'fillRect']) {
    const draw = prototype[name];
    prototype[name] = function (...values) {
      if (performance.getEntriesByName('drawn').length === 0) {
        performance.mark('drawn');
        requestAnimationFrame(() => performance.mark('screen'));
      }
      return draw.apply(this, values);
    };
  }
}

// What the page tells of its start.
function pageTimes() {
  const times = {};
  const [navigation] = performance.getEntriesByType('navigation');
  times.page = navigation.responseEnd;
  for (const entry of performance.getEntriesByType('resource')) {
    if (entry.name.includes('picture-encoder')) continue;
    if (entry.name.endsWith('.js')) times.script = entry.responseEnd;
    if (entry.name.endsWith('.wasm')) times.module = entry.responseEnd;
  }
  for (const mark of performance.getEntriesByType('mark')) times[mark.name] = mark.startTime;
  return times;
}

// Waits in the page, without the driver's own scripts, which would take the page's time,
// until its first screen is there; gives its times.
const waitInPage = `new Promise((resolve) => {
  const check = () => (performance.getEntriesByName('screen').length > 0
                       ? resolve((${pageTimes.toString()})()) : setTimeout(check, 20));
  check();
})`;

async function timesOf(session, page, address) {
  await page.goto(address, { waitUntil: 'commit' });
  for (;;) {
    const answer = await session
      .send('Runtime.evaluate', { expression: waitInPage, awaitPromise: true, returnByValue: true })
      .catch((error) => ({ error }));
    if (answer.exceptionDetails) throw new Error(`${address}: ${answer.exceptionDetails.text}`);
    // Asked of the document before, which the navigation replaced: asked again.
    if (!answer.error) return answer.result.value;
  }
}

// The page at the last address as the browser shows it after those before it, each slowed
// down, in a new context.
async function visit(browser, ...addresses) {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1024, height: 800 } });
  try {
    await context.addInitScript(watchFirstPicture);
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    let times;
    for (const address of addresses) times = await timesOf(session, page, address);
    return times;
  } finally {
    await context.close();
  }
}

// The page a tour comes from to each page.
const pageBefore = { 'tarvelin': 'newton-unit', 'newton-unit': 'tarvelin', 'bisection-unit': 'tarvelin',
                     'one-canvas': 'one-canvas' };

function median(values) {
  const sorted = values.filter((value) => value !== undefined).sort((a, b) => a - b);
  return sorted.length === 0 ? undefined : sorted[Math.floor(sorted.length / 2)];
}

const steps = [
  ['page', 'page'], ['script', 'script'], ['module', 'module'], ['module-compiled', 'compiled'],
  ['script-run', 'script ran'], ['module-instantiated', 'instantiated'], ['drawn', 'drawn'], ['screen', 'screen'],
];

// Each page against the blank page loaded the same way, a first visit or after another page.
function table(results, pages) {
  const blank = median(results['one-canvas'].map((times) => times.screen));
  const lines = [['page'.padEnd(18), ...steps.map(([, title]) => title.padStart(13)), 'ratio'.padStart(8)].join('')];
  for (const name of pages) {
    const cells = steps.map(([step]) => {
      const value = median(results[name].map((times) => times[step]));
      return (value === undefined ? '-' : value.toFixed(1)).padStart(13);
    });
    const ratio = median(results[name].map((times) => times.screen)) / blank;
    lines.push([name.padEnd(18), ...cells, `${ratio.toFixed(2)}x`.padStart(8)].join(''));
  }
  return lines.join('\n');
}

const served = mkdtempSync(join(tmpdir(), 'first-screen-'));
const browser = await chromium.launch({
  executablePath: chromiumOnPath(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});
try {
  // Each site in a folder of its own, beside the blank page.
  writeFileSync(join(served, 'one-canvas.html'), blankPage);
  const pages = ['one-canvas'];
  siteFolders.forEach((folder, number) => {
    mkdirSync(join(served, `${number}`));
    for (const name of readdirSync(folder)) copyFileSync(join(folder, name), join(served, `${number}`, name));
    pages.push(...programs.map((program) => `${number}/${program}`));
  });
  const server = await serveFolder(served);
  const first = Object.fromEntries(pages.map((name) => [name, []]));
  const next = Object.fromEntries(pages.map((name) => [name, []]));
  const address = (name) => `${server.address}${name}.html`;
  const before = (name) => name.replace(/[^/]*$/, pageBefore[name.split('/').pop()]);
  // The pages take turns, so that a busy moment of the machine falls on all of them alike.
  for (let count = 0; count < runs; ++count) {
    for (const name of pages) first[name].push(await visit(browser, address(name)));
    for (const name of pages) next[name].push(await visit(browser, address(before(name)), address(name)));
  }
  await server.close();
  console.log(`Milliseconds from navigation, processors ${slowdown}x slower, medians of ${runs} runs`);
  siteFolders.forEach((folder, number) => console.log(`  ${number}/: ${folder}`));
  console.log(`\nFirst visit (nothing cached)\n${table(first, pages)}\n`);
  console.log(`Next page (after the page before it in a tour)\n${table(next, pages)}\n`);
  console.log(`ratio: the first screen against the blank page's in the same table; the target is at most ${target.toFixed(1)}x`);
} finally {
  await browser.close();
  rmSync(served, { recursive: true, force: true });
}
