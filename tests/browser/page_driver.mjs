// Drives the browser pages of the package in headless Chromium, the one on PATH, and
// runs the same key scripts through the headless programs to compare the pictures.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readGif } from './gif_read.mjs';
import { pressesOf } from './key_script.mjs';
import { readPng } from '../../web/png_read.mjs';
import { serveFolder } from './static_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..');
// playwright-core lives where `npm ci` put it: beside the tests, or in a build folder.
const modules = process.env.BROWSER_TEST_MODULES ?? here;
const { chromium } = createRequire(join(modules, 'package.json'))('playwright-core');

export const siteFolder = process.env.BROWSER_SITE ?? join(repo, 'build', 'browser', 'site');
export const programFolder = process.env.PROGRAM_FOLDER ?? join(repo, 'build', 'test', 'bin');
const settleMilliseconds = 20000;

// The first of these programs on PATH; the package to install is named when there is none.
export function programOnPath(names, debianPackage) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error(`no ${names[0]} on PATH (apt-get install -y ${debianPackage})`);
}

export function chromiumOnPath() {
  return programOnPath(['chromium', 'chromium-browser'], 'chromium');
}

// What the tests watch from inside the page: every tone started, and every key event as
// the page's own handlers left it.
function observe() {
  window.observed = { tones: [], sounds: [], keys: [] };
  // Each tone's start and end on its context's clock, the end brought forward by a stop.
  const start = OscillatorNode.prototype.start, stop = OscillatorNode.prototype.stop;
  OscillatorNode.prototype.start = function (...when) {
    window.observed.tones.push({ hertz: this.frequency.value, type: this.type });
    this.observedSound = { start: Math.max(when[0] ?? 0, this.context.currentTime), end: Infinity };
    window.observed.sounds.push(this.observedSound);
    window.observedAudio = this.context;
    return start.apply(this, when);
  };
  OscillatorNode.prototype.stop = function (...when) {
    if (this.observedSound) {
      this.observedSound.end = Math.min(this.observedSound.end, Math.max(when[0] ?? 0, this.context.currentTime));
    }
    return stop.apply(this, when);
  };
  window.addEventListener('keydown', (event) =>
    window.observed.keys.push({ key: event.key, prevented: event.defaultPrevented }));
}

// A key that scrolls goes the whole way at once, so that a test reads where it went.
const steadyScrolling = ['--disable-smooth-scrolling'];

// A browser with a new empty profile, and the site served on the loopback address.
export async function startBrowser({ hidden = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'browser-profile-'));
  // Without the networking flags Chromium keeps calling out of this closed network.
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                ...steadyScrolling];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(), headless: true, args, viewport: { width: 1024, height: 800 },
  });
  await context.addInitScript(observe);
  const server = await serveFolder(siteFolder, { hidden });
  return {
    context,
    address: server.address,
    close: async () => {
      await context.close();
      await server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser for pages in contexts of their own (a phone, a desk, a network that goes
// off), the site served once for all of them.
export async function startContexts() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...steadyScrolling];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: chromiumOnPath(), headless: true, args });
  const server = await serveFolder(siteFolder);
  return {
    address: server.address,
    // What the server was asked, in order, for every context.
    requests: server.requests,
    // A context as openProgram takes it; options as Playwright's newContext.
    newContext: async (options = {}) => {
      const context = await browser.newContext(options);
      await context.addInitScript(observe);
      return { context, address: server.address };
    },
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

async function pageStatus(page) {
  try {
    return await page.evaluate(() => ({
      state: window.consolePage?.state ?? 'loading',
      waits: window.consolePage?.waits ?? 0,
      path: window.location.pathname,
      // Which document: the one file's programs are all at one path.
      document: performance.timeOrigin,
    }));
  } catch {
    return { state: 'navigating', waits: 0, path: '', document: null };  // the page went while it was asked
  }
}

// The errors nothing on the page caught, by page: a program that has stopped that way
// never settles.
const pageErrors = new WeakMap();

// Waits until the program waits for a key it has not been given, or has ended.
async function settle(page, { document, waitsBefore }) {
  const deadline = Date.now() + settleMilliseconds;
  for (;;) {
    const errors = pageErrors.get(page) ?? [];
    if (errors.length > 0) throw new Error(`the page stopped: ${errors.join('; ')}`);
    const status = await pageStatus(page);
    const samePage = status.document === document;
    if (status.state === 'ended' && status.path !== '') return status;
    if (status.state === 'waiting' && (!samePage || status.waits > waitsBefore)) return status;
    if (Date.now() > deadline) throw new Error(`the page did not settle: ${JSON.stringify(status)}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

export async function openProgram(browser, program, query = '') {
  return openAddress(await browser.context.newPage(), `${browser.address}${program}.html${query}`);
}

// The same in a page of any driver that has Playwright's goto, evaluate and keyboard.
export async function openAddress(page, address) {
  const errors = [];
  pageErrors.set(page, errors);
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await settle(page, { document: null, waitsBefore: 0 });
  return page;
}

// Types one key once the program waits for it, and waits for the program to take it.
export async function press(page, key) {
  const before = await pageStatus(page);
  assert.equal(before.state, 'waiting', `the program is not waiting for ${key}`);
  await page.keyboard.press(key);
  return settle(page, { document: before.document, waitsBefore: before.waits });
}

// Taps the page's key of this name once the program waits for it (clicks it, by: 'click',
// on a page without touch), and waits for the program to take it.
export async function tapKey(page, name, { by = 'tap' } = {}) {
  const before = await pageStatus(page);
  assert.equal(before.state, 'waiting', `the program is not waiting for ${name}`);
  await page.locator('#keys').getByRole('button', { name, exact: true })[by]();
  return settle(page, { document: before.document, waitsBefore: before.waits });
}

export async function typeScript(page, script) {
  let status = await pageStatus(page);
  for (const key of pressesOf(script)) status = await press(page, key);
  return status;
}

// The canvas as 640 x 200 RGB, read back at its own scale.
export async function canvasPicture(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let at = 0; at < rgba.length; at += 4) text += String.fromCharCode(rgba[at], rgba[at + 1], rgba[at + 2]);
    return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
  });
  return { width: base64.width, height: base64.height, rgb: Buffer.from(base64.rgb, 'base64') };
}

// Runs the headless program with this key script; gives its picture, its trace lines, and
// its recording and transcript files as they are written.
export function runHeadless(program, script, options = []) {
  const folder = mkdtempSync(join(tmpdir(), 'browser-headless-'));
  try {
    const file = (name) => join(folder, name);
    writeFileSync(file('keys'), script);
    const run = spawnSync(join(programFolder, program),
                          ['--console=headless', `--keys=${file('keys')}`, `--dump-png=${file('screen.png')}`,
                           `--trace=${file('trace')}`, `--record=${file('record')}`,
                           `--transcript=${file('transcript')}`, ...options],
                          { encoding: 'utf8' });
    assert.equal(run.status, 0, `${program} headless: ${run.stderr}`);
    return {
      picture: readPng(file('screen.png')), trace: readFileSync(file('trace'), 'utf8').split('\n'),
      record: readFileSync(file('record'), 'utf8'), transcript: readFileSync(file('transcript'), 'utf8'),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The picture the headless program leaves for the same key script.
export function headlessPicture(program, script) {
  return runHeadless(program, script).picture;
}

// The animation the headless program writes for this key script.
export function headlessAnimation(program, script) {
  const folder = mkdtempSync(join(tmpdir(), 'browser-animation-'));
  try {
    const keys = join(folder, 'keys'), animation = join(folder, 'animation.gif');
    writeFileSync(keys, script);
    const run = spawnSync(join(programFolder, program),
                          ['--console=headless', `--keys=${keys}`, `--animation=${animation}`], { encoding: 'utf8' });
    assert.equal(run.status, 0, `${program} headless: ${run.stderr}`);
    return readFileSync(animation);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The two animations have the same frames, each in the same place for the same time, and
// show the same picture after each.
export function assertSameAnimation(saved, written, what) {
  const page = readGif(saved), program = readGif(written);
  assert.deepEqual([page.width, page.height, page.loopCount], [program.width, program.height, program.loopCount],
                   `${what}: size and looping`);
  assert.deepEqual(page.frames, program.frames, `${what}: the frames`);
  const programPictures = program.pictures();
  let frame = 0;
  for (const picture of page.pictures()) {
    assert.ok(Buffer.from(picture).equals(Buffer.from(programPictures.next().value)),
              `${what}: the picture after frame ${frame} differs`);
    ++frame;
  }
  return page;
}

// Equal pictures, or a message that says how many pixels differ and where.
export function assertSamePicture(actual, expected, what) {
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height], `${what}: size`);
  let differing = 0, first = null;
  for (let pixel = 0; pixel < actual.width * actual.height; ++pixel) {
    if (actual.rgb.compare(expected.rgb, pixel * 3, pixel * 3 + 3, pixel * 3, pixel * 3 + 3) !== 0) {
      if (first === null) first = { x: pixel % actual.width, y: Math.floor(pixel / actual.width) };
      ++differing;
    }
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, the first at ${JSON.stringify(first)}`);
}

export async function observed(page) {
  return page.evaluate(() => window.observed);
}

// What has the focus: a control by its id, a key to tap by its name ("key 2"), or the page.
export async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element === null || element === document.body ? 'page' : element.id || `key ${element.dataset.key}`;
  });
}

// Every key the programs of the session have taken, as key script names, in one text.
export async function takenKeys(page) {
  return page.evaluate(() => window.consolePage.keys.join(''));
}

// The text of a download that this action starts, and the name it is offered under.
export async function downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
}

// Does what goes in or out of full screen, and waits until the page has gone.
export async function changeFullScreen(page, action) {
  const changed = page.evaluate(() => new Promise((resolve) =>
    document.addEventListener('fullscreenchange', resolve, { once: true })));
  await action();
  await changed;
}
