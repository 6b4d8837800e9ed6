// Chaining between the pages: the hand-over goes through the session's storage, the
// next page takes it once, and a bad or missing one is named.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  assertSamePicture, canvasPicture, headlessPicture, openProgram, startBrowser, typeScript,
} from './page_driver.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const storedHandovers = (page) => page.evaluate(() =>
  Object.keys(window.sessionStorage).filter((key) => key.startsWith('handover:')));

test('from a unit to the package menu and back', async () => {
  const page = await openProgram(browser, 'newton-unit');
  const rows = [
    { keys: '3', page: '/tarvelin.html' },
    { keys: '1', page: '/newton-unit.html' },
    { keys: '3', page: '/tarvelin.html' },
    { keys: '2', page: '/bisection-unit.html' },
  ];
  let script = '';
  for (const row of rows) {
    script += row.keys;
    const status = await typeScript(page, row.keys);
    assert.equal(status.path, row.page, `after ${script}`);
    assert.deepEqual(await storedHandovers(page), [], `hand-over left behind after ${script}`);
    assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), `after ${script}`);
  }
  await page.close();
});

test('the rest of a key script goes along to the next page', async () => {
  const script = '3' + '2' + '1<Space>';
  const page = await openProgram(browser, 'newton-unit', `?keys=${encodeURIComponent(script)}`);
  assert.equal(new URL(page.url()).pathname, '/bisection-unit.html');
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), 'bisection lesson');
  await page.close();
});

test('a bad hand-over is named, taken away, and the page then starts on its own', async () => {
  const page = await browser.context.newPage();
  // Any address of the site that runs no program, to reach its session storage.
  await page.goto(`${browser.address}manifest.webmanifest`);
  await page.evaluate(() => window.sessionStorage.setItem('handover:NEWTON-UNIT', 'not a hand-over'));
  await page.goto(`${browser.address}newton-unit.html`);
  await page.waitForFunction(() => window.consolePage?.state === 'ended');
  assert.equal(await page.evaluate(() => window.consolePage.exitStatus), 2);
  assert.match(await page.locator('#status').textContent(), /^NEWTON-UNIT: hand-over/);
  assert.deepEqual(await storedHandovers(page), []);

  await page.reload();
  await page.waitForFunction(() => window.consolePage?.state === 'waiting');
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', ''), 'menu on its own');
  await page.close();
});

test('a hand-over for another program is left to it', async () => {
  const page = await browser.context.newPage();
  // Any address of the site that runs no program, to reach its session storage.
  await page.goto(`${browser.address}manifest.webmanifest`);
  await page.evaluate(() => window.sessionStorage.setItem('handover:BISECTION-UNIT', 'kept'));
  await page.goto(`${browser.address}newton-unit.html`);
  await page.waitForFunction(() => window.consolePage?.state === 'waiting');
  assert.equal(await page.evaluate(() => window.sessionStorage.getItem('handover:BISECTION-UNIT')), 'kept');
  await page.evaluate(() => window.sessionStorage.clear());
  await page.close();
});

test('chaining to a page that is missing from the site says so', async () => {
  const site = await startBrowser({ hidden: ['tarvelin.html'] });
  try {
    const page = await openProgram(site, 'newton-unit');
    const status = await typeScript(page, '3');
    assert.equal(status.state, 'ended');
    assert.equal(status.path, '/newton-unit.html');
    assert.equal(await page.evaluate(() => window.consolePage.exitStatus), 3);
    assert.equal(await page.locator('#status').textContent(),
                 'NEWTON-UNIT: cannot start TARVELIN: the page tarvelin.html is missing');
    assert.deepEqual(await storedHandovers(page), []);
  } finally {
    await site.close();
  }
});
