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
// instantiated; the picture drawn. Once the first screen is there, a key is typed at once
// (the first a lesson or the menu takes); "answered" is the frame that shows the picture
// drawn after the program took it.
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
const targets = { screen: 1.5, answered: 2.5 };
const programs = ['tarvelin', 'newton-unit', 'bisection-unit'];
// The key typed at once on each page: a unit's lesson, the menu's end (its other keys go to
// another page).
const firstKeys = { 'tarvelin': '3', 'newton-unit': '1', 'bisection-unit': '1' };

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
// after it, found the same way on every page and every build; the same for the first
// picture drawn after the program took a key.
function watchFirstPicture() {
  const prototype = CanvasRenderingContext2D.prototype;
  const markOnce = (drawn, shown) => {
    if (performance.getEntriesByName(drawn).length > 0) return;
    performance.mark(drawn);
    requestAnimationFrame(() => performance.mark(shown));
  };
  for (const name of ['putImageData', 'drawImage', 'fillRect']) {
    const draw = prototype[name];
    prototype[name] = function (...values) {
      markOnce('drawn', 'screen');
      if (window.consolePage?.keys?.length > 0) markOnce('answer-drawn', 'answered');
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
// until the frame of this mark is there; gives its times.
const waitInPage = (mark) => `new Promise((resolve) => {
  const check = () => (performance.getEntriesByName('${mark}').length > 0
                       ? resolve((${pageTimes.toString()})()) : setTimeout(check, 20));
  check();
})`;

async function timesOf(session, page, address, mark = 'screen') {
  if (mark === 'screen') await page.goto(address, { waitUntil: 'commit' });
  for (;;) {
    const answer = await session
      .send('Runtime.evaluate', { expression: waitInPage(mark), awaitPromise: true, returnByValue: true })
      .catch((error) => ({ error }));
    if (answer.exceptionDetails) throw new Error(`${address}: ${answer.exceptionDetails.text}`);
    // Asked of the document before, which the navigation replaced: asked again.
    if (!answer.error) return answer.result.value;
  }
}

// The page's first screen, and then the screen after the key it is typed at once.
async function answeredTimesOf(session, page, address) {
  const times = await timesOf(session, page, address);
  const key = firstKeys[address.replace(/^.*\//, '').replace(/\.html$/, '')];
  if (key === undefined) return times;
  await page.keyboard.press(key);
  return timesOf(session, page, address, 'answered');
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
    for (const address of addresses.slice(0, -1)) await timesOf(session, page, address);
    return await answeredTimesOf(session, page, addresses[addresses.length - 1]);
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
  ['answered', 'answered'],
];

// Each page against the blank page loaded the same way, a first visit or after another page.
function table(results, pages) {
  const blank = median(results['one-canvas'].map((times) => times.screen));
  const lines = [['page'.padEnd(18), ...steps.map(([, title]) => title.padStart(13)),
                  ...Object.keys(targets).map((step) => step.padStart(10))].join('')];
  for (const name of pages) {
    const cells = steps.map(([step]) => {
      const value = median(results[name].map((times) => times[step]));
      return (value === undefined ? '-' : value.toFixed(1)).padStart(13);
    });
    const ratios = Object.keys(targets).map((step) => {
      const value = median(results[name].map((times) => times[step]));
      return (value === undefined ? '-' : `${(value / blank).toFixed(2)}x`).padStart(10);
    });
    lines.push([name.padEnd(18), ...cells, ...ratios].join(''));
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
  console.log('screen, answered: the first screen and the screen after the first key against the blank page\'s ' +
              `screen in the same table; the targets are at most ${targets.screen.toFixed(1)}x and ` +
              `${targets.answered.toFixed(1)}x`);
} finally {
  await browser.close();
  rmSync(served, { recursive: true, force: true });
}
