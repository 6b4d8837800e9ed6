// The page for every student: keys to tap on a touch screen, what the screen says for a
// screen reader, the picture saved as the headless dump, the site without the network, and
// even pixels at a scale that is not whole. One browser and one server for all of it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  assertSamePicture, canvasPicture, headlessPicture, openProgram, programFolder, startContexts, tapKey,
  typeScript,
} from './page_driver.mjs';
import { readPng } from '../../web/png_read.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

// The headless program's picture file and transcript for this key script.
function headlessRun(program, script) {
  const folder = mkdtempSync(join(tmpdir(), 'browser-access-'));
  try {
    const keys = join(folder, 'keys'), png = join(folder, 'screen.png'), transcript = join(folder, 'transcript');
    const picture = join(folder, 'picture.png');
    writeFileSync(keys, script);
    const run = spawnSync(join(programFolder, program), ['--console=headless', `--keys=${keys}`,
                                                         `--dump-png=${png}`, `--dump-picture=${picture}`,
                                                         `--transcript=${transcript}`],
                          { encoding: 'utf8' });
    assert.equal(run.status, 0, `${program} headless: ${run.stderr}`);
    return { png: readFileSync(png), picture: readFileSync(picture),
             transcript: readFileSync(transcript, 'utf8').replace(/\n$/, '') };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const phone = { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const digits = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9'];
const wholeNumber = [...digits, 'Backspace', 'Esc', 'Enter'];
const signedDecimal = ['-', '.', ...digits, 'Backspace', 'Esc', 'Enter'];

const shownKeys = (page) => page.locator('#keys button').evaluateAll((buttons) =>
  buttons.filter((button) => button.offsetParent !== null).map((button) => button.textContent));

test('on a phone the keys each question takes are there to tap, from the menu to a graph', async () => {
  const { context } = await site.newContext(phone);
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  // The homework of x^2 - 2 graphed over [-2, 2], with the keys offered at each question.
  const steps = [
    { offered: ['1', '2', '3', '4'], taps: ['2'] },
    { offered: wholeNumber, taps: ['2', 'Enter'] },
    { offered: signedDecimal, taps: ['1', 'Enter'] },
    { offered: signedDecimal, taps: ['0', 'Enter'] },
    { offered: signedDecimal, taps: ['-', '2', 'Enter'] },
    { offered: ['1', 'Space'], taps: ['Space'] },
    { offered: ['M', 'Space'], taps: ['Space'] },
    { offered: ['N', 'Y'], taps: ['N'] },
    { offered: signedDecimal, taps: ['-', '2', 'Enter'] },
    { offered: signedDecimal, taps: ['2', 'Enter'] },
    { offered: ['1', 'Space'], taps: ['Space'] },
    { offered: ['N', 'Y'], taps: [] },
  ];
  let script = '';
  for (const step of steps) {
    assert.deepEqual(await shownKeys(page), step.offered, `keys offered after ${script}`);
    for (const name of step.taps) {
      await tapKey(page, name);
      script += name.length === 1 ? name : `<${name}>`;
    }
  }
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), 'the graph');

  // Each key at least 44 x 44, the screen across the whole width, the keys below it.
  const screen = await page.locator('#shown').boundingBox();
  const frame = await page.locator('#frame').boundingBox();
  assert.equal(Math.round(frame.width), 375);
  assert.ok(screen.width >= 360, `the screen is ${screen.width} wide`);
  for (const box of await page.locator('#keys button').evaluateAll((buttons) =>
    buttons.map((button) => button.getBoundingClientRect().toJSON()))) {
    assert.ok(box.width >= 44 && box.height >= 44, `a key of ${box.width} x ${box.height}`);
    assert.ok(box.top >= screen.y + screen.height, 'a key beside or above the screen');
  }
  // The keyboard still types.
  await page.keyboard.press('y');
  await page.waitForFunction(() => window.consolePage.state === 'waiting');
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script + 'y'), 'after y');
  await context.close();
});

test('a first visit reads how to play until the first key; without JavaScript the page says it needs it', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  const howTo = page.locator('#how-to');
  assert.match(await howTo.textContent(), /^Press the number of a topic;.*Enter.*QUIT in the\s+menu leaves\.$/s);
  assert.ok(await howTo.isVisible());
  assert.match(await page.locator('#shown').getAttribute('aria-describedby'), /\bhow-to\b/);
  await typeScript(page, '2');
  assert.equal(await howTo.isVisible(), false);
  await context.close();

  const { context: without } = await site.newContext({ viewport: { width: 1024, height: 800 }, javaScriptEnabled: false });
  const bare = await without.newPage();
  await bare.goto(`${site.address}newton-unit.html`);
  const said = bare.locator('main noscript p');
  assert.match(await said.textContent(), /^This page runs its program in JavaScript, which this browser has turned off/);
  assert.ok(await said.isVisible());
  assert.equal(await bare.getByRole('button').count(), 0, 'controls shown that do nothing');
  assert.equal(await bare.getByText('Loading…').isVisible(), false);
  await without.close();
});

test('without a touch screen the keys show on request', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await openProgram({ context, address: site.address }, 'bisection-unit');
  assert.deepEqual(await shownKeys(page), []);
  await page.getByRole('button', { name: 'Keys' }).click();
  assert.deepEqual(await shownKeys(page), ['1', '2', '3', '4']);
  await tapKey(page, '1', { by: 'click' });
  assert.deepEqual(await shownKeys(page), ['M', 'Space']);
  await page.getByRole('button', { name: 'Keys' }).click();
  assert.deepEqual(await shownKeys(page), []);
  await context.close();
});

// To the first Newton step of x^2 - 2 from 3: x = 3 - 7/6.
const newtonStep = '22<Enter>1<Enter>0<Enter>-2<Enter><Space><Space>Y3<Enter>';

test('a screen reader hears each question, step and refused key; the transcript panel holds every line', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  assert.equal(await page.getByRole('application', { name: /^NEWTON-UNIT/ }).count(), 1, 'the screen is named');
  const reader = page.locator('#reader[aria-live="polite"]');
  // The menu beeps at 5, which is no item.
  await typeScript(page, '52');
  assert.match(await reader.innerText(), /^> 5 \(refused\)\n> 2$/m);
  assert.match(await reader.innerText(), /^WHAT IS THE DEGREE OF YOUR POLYNOMIAL \?$/m);
  await typeScript(page, newtonStep.slice(1));
  assert.match(await reader.innerText(), /^STEP 1 +APPROXIMATE ROOT IS +1\.833333$/m);

  assert.equal(await page.locator('#transcript').isVisible(), false);
  await page.getByRole('button', { name: 'Transcript' }).click();
  const panel = await page.locator('#transcript-lines').textContent();
  assert.match(panel, /^SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE\n.*\n> 5 \(refused\)\n> 2\n/m);
  assert.equal(panel, headlessRun('newton-unit', '5' + newtonStep).transcript);
  await context.close();
});

test('Save picture and F12 download the 4:3 picture F12 saves elsewhere, named as F12 names it', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 }, acceptDownloads: true });
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  await typeScript(page, newtonStep);
  const dump = headlessRun('newton-unit', newtonStep).picture;
  for (const save of [() => page.getByRole('button', { name: 'Save picture' }).click(),
                      () => page.keyboard.press('F12')]) {
    const [download] = await Promise.all([page.waitForEvent('download'), save()]);
    assert.match(download.suggestedFilename(), /^newton-unit-\d{8}-\d{6}\.png$/);
    const saved = readFileSync(await download.path());
    assert.deepEqual([saved.readUInt32BE(16), saved.readUInt32BE(20)], [1280, 960], 'the picture\'s size');
    assert.ok(saved.equals(dump), 'the saved file is not the headless --dump-picture');
  }
  // The picture key is not the program's: it still waits at the same question.
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', newtonStep), 'after saving');
  await context.close();
});

test('once visited, the site starts and chains without the network, from the cache of its build', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await context.newPage();
  // A cache of an older build, which the new one replaces.
  await page.goto(`${site.address}manifest.webmanifest`);
  await page.evaluate(() => caches.open('roots-of-polynomials-older-build'));
  await page.goto(`${site.address}tarvelin.html`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const caches = await page.evaluate(() => caches.keys());
  const worker = readFileSync(join(process.env.BROWSER_SITE ?? '', 'service-worker.js'), 'utf8');
  assert.deepEqual(caches, [worker.match(/const cacheName = '([^']+)'/)[1]]);

  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.consolePage?.state === 'waiting');
  assertSamePicture(await canvasPicture(page), headlessPicture('tarvelin', ''), 'the package menu offline');
  const rows = [{ keys: '1', path: '/newton-unit.html' }, { keys: '3', path: '/tarvelin.html' },
                { keys: '2', path: '/bisection-unit.html' }];
  let script = '';
  for (const row of rows) {
    script += row.keys;
    const status = await typeScript(page, row.keys);
    assert.equal(status.path, row.path, `offline after ${script}`);
    assertSamePicture(await canvasPicture(page), headlessPicture('tarvelin', script), `offline after ${script}`);
  }
  await context.close();
});

// The weight, in page rows, of each one-pixel line of the lesson frame (rows 20, 164, 168
// and 192 of the screen) in a picture of the screen at this many page rows a screen row.
function lineWeights(picture, scale) {
  const x = Math.round(picture.width * 600 / 640);
  const brightness = (y) => picture.rgb[(y * picture.width + x) * 3 + 1];
  const background = brightness(Math.round(10.5 * scale)), line = brightness(Math.round(20.5 * scale));
  return [20, 164, 168, 192].map((row) => {
    let sum = 0;
    for (let y = Math.floor((row - 0.5) * scale); y <= Math.ceil((row + 1.5) * scale) && y < picture.height; ++y)
      sum += (brightness(y) - background) / (line - background);
    return sum;
  });
}

test('every screen row weighs the same at a scale that is not whole; nearest pixels on request', async () => {
  for (const query of ['', '?scaling=nearest']) {
    const { context } = await site.newContext({ viewport: { width: 1250, height: 800 }, deviceScaleFactor: 1 });
    const page = await openProgram({ context, address: site.address }, 'newton-unit', query);
    await typeScript(page, '1');
    const folder = mkdtempSync(join(tmpdir(), 'browser-weights-'));
    try {
      await page.locator('#shown').screenshot({ path: join(folder, 'shown.png'), animations: 'disabled' });
      const picture = readPng(join(folder, 'shown.png'));
      const scale = picture.height / 200;
      assert.ok(Math.abs(scale - Math.round(scale)) > 0.2, `the scale ${scale} is nearly whole`);
      const weights = lineWeights(picture, scale);
      if (query === '') {
        for (const weight of weights) assert.ok(Math.abs(weight - scale) < 0.15, `weights ${weights} at ${scale}`);
      } else {
        assert.deepEqual([...new Set(weights.map((weight) => Math.round(weight * 100) / 100))].sort(),
                         [Math.floor(scale), Math.ceil(scale)], `weights ${weights} at ${scale}`);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    await context.close();
  }
});
