// The package as one file, opened from the disk with no server, in Chromium and in Firefox,
// and the site's pages in Firefox: the programs chain menu -> unit -> menu, a picture, an
// animation and a recording are saved, and nothing is asked of any other file or server.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import {
  assertSameAnimation, assertSamePicture, canvasPicture, headlessAnimation, headlessPicture, openAddress,
  programFolder, siteFolder, typeScript,
} from './page_driver.mjs';
import { launchBrowser } from './puppeteer_browsers.mjs';
import { serveFolder } from './static_server.mjs';

const oneFile = process.env.BROWSER_ONE_FILE ?? join(siteFolder, '..', 'tarvelin-units.html');
const modules = process.env.BROWSER_TEST_MODULES ?? new URL('.', import.meta.url).pathname;
const axePath = createRequire(join(modules, 'package.json')).resolve('axe-core/axe.min.js');

// The picture file the headless program writes after this key script, as F12 saves it.
function headlessDump(program, script) {
  const folder = mkdtempSync(join(tmpdir(), 'browser-one-file-'));
  try {
    writeFileSync(join(folder, 'keys'), script);
    const run = spawnSync(join(programFolder, program),
                          ['--console=headless', `--keys=${join(folder, 'keys')}`, `--dump-picture=${join(folder, 'png')}`]);
    assert.equal(run.status, 0, `${program} headless: ${run.stderr}`);
    return readFileSync(join(folder, 'png'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Where each program runs: its address with a query, the program a shown address names,
// and whether an address asked for is one of the place's own.
const file = {
  address: (program, query = '') => {
    const address = pathToFileURL(oneFile);
    address.search = new URLSearchParams([['program', program], ...new URLSearchParams(query)]).toString();
    return address.href;
  },
  programAt: (address) => new URL(address).searchParams.get('program'),
  own: (address) => /^(data|blob):/.test(address) || new URL(address).pathname === pathToFileURL(oneFile).pathname,
  linkable: false,
};
let server;
const site = {
  address: (program, query = '') => `${server.address}${program}.html${query}`,
  programAt: (address) => new URL(address).pathname.replace(/^\/(.*)\.html$/, '$1'),
  own: (address) => /^(data|blob):/.test(address) || address.startsWith(server.address),
  linkable: true,
};

const places = [
  { what: 'the one file in Chromium', browser: 'chromium', place: file },
  { what: 'the one file in Firefox', browser: 'firefox', place: file },
  { what: 'the site in Firefox', browser: 'firefox', place: site },
];

before(async () => { server = await serveFolder(siteFolder); });
after(async () => { await server?.close(); });

for (const { what, browser: kind, place } of places) {
  describe(what, () => {
    let browser;
    before(async () => { browser = await launchBrowser(kind); });
    after(async () => { await browser?.close(); });

    test('menu -> unit -> menu, each screen the headless program\'s', async () => {
      const { page, requests } = await browser.newPage();
      await openAddress(page, place.address('tarvelin'));
      assertSamePicture(await canvasPicture(page), headlessPicture('tarvelin', ''), 'the menu');
      const steps = [{ keys: '1', program: 'newton-unit' }, { keys: '3', program: 'tarvelin' }];
      let script = '';
      for (const step of steps) {
        script += step.keys;
        await typeScript(page, step.keys);
        assert.equal(place.programAt(page.url()), step.program, `after ${script}`);
        assertSamePicture(await canvasPicture(page), headlessPicture('tarvelin', script), `after ${script}`);
      }
      // Where there is no address to give, the recording is offered in its place.
      const shown = await page.evaluate(() => ['copy-link', 'copy-embed', 'save-recording'].map((id) =>
        document.getElementById(id).offsetParent !== null));
      assert.deepEqual(shown, [place.linkable, place.linkable, true], 'Copy link, Copy embed code, Save recording');
      assert.deepEqual(requests.filter((address) => !place.own(address)), [], 'asked of others');
      await page.close();
    });

    test('Save picture, Save animation and Save recording give what the headless program writes', async () => {
      const { page, requests } = await browser.newPage();
      await openAddress(page, place.address('newton-unit', '?keys=2'));
      const picture = await browser.download(() => page.click('#save-picture'));
      assert.match(picture.name, /^newton-unit-\d{8}-\d{6}\.png$/);
      assert.ok(picture.bytes.equals(headlessDump('newton-unit', '2')), 'the picture is not the headless --dump-picture');

      // Through the units and out, the animation of every page of the session.
      const tour = '1 3 2 4';
      await openAddress(page, place.address('tarvelin', `?keys=${encodeURIComponent(tour)}`));
      assert.equal(await page.evaluate(() => window.consolePage.state), 'ended');
      const animation = await browser.download(() => page.click('#save-animation'));
      assert.match(animation.name, /^tarvelin-\d{8}-\d{6}\.gif$/);
      assertSameAnimation(animation.bytes, headlessAnimation('tarvelin', tour), 'the tour');
      const recording = await browser.download(() => page.click('#save-recording'));
      assert.match(recording.name, /^tarvelin-\d{8}-\d{6}\.keys$/);
      assert.equal(recording.bytes.toString(), '1<Space>3<Space>2<Space>4');
      assert.deepEqual(requests.filter((address) => !place.own(address)), [], 'asked of others');
      await page.close();
    });

    if (kind === 'chromium') {
      test('axe-core finds no violation', async () => {
        const { page } = await browser.newPage();
        await openAddress(page, place.address('newton-unit'));
        await page.addScriptTag({ path: axePath });
        const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
          .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`));
        assert.deepEqual(violations, []);
        await page.close();
      });
    }
  });
}
