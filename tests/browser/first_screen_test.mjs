// Each page shows its program's first screen before the module runs, in the colour around it
// the program gives it, and keeps the keys typed meanwhile for the program; where a display
// kind or a hand-over makes another first screen, it waits for the program's own.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertSamePicture, canvasPicture, headlessPicture, startContexts } from './page_driver.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

const surround = (page) => page.evaluate(() => getComputedStyle(document.getElementById('frame')).backgroundColor);
const status = (page) => page.evaluate(() => ({ state: window.consolePage.state, shown: window.pageScreen.firstShown }));

// A page whose module is held back until the returned function lets it come.
async function pageWithModuleHeld(program, query = '') {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await context.route('**/tarvelin-units.wasm', async (route) => {
    await released;
    await route.continue();
  });
  const page = await context.newPage();
  await page.goto(`${site.address}${program}.html${query}`, { waitUntil: 'domcontentloaded' });
  return { page, context, release };
}

// Each program's menu, and the key it is typed while the module is on its way.
const programs = [
  { program: 'tarvelin', typed: '2' },
  { program: 'newton-unit', typed: '1' },
  { program: 'bisection-unit', typed: '2' },
];

for (const { program, typed } of programs) {
  test(`${program}: the first screen at once, and a key typed meanwhile goes to the program`, async () => {
    const { page, context, release } = await pageWithModuleHeld(program);
    await page.waitForFunction(() => window.pageScreen.firstShown);
    assert.deepEqual(await status(page), { state: 'loading', shown: true });
    assertSamePicture(await canvasPicture(page), headlessPicture(program, ''), 'before the module');
    const early = await surround(page);
    await page.keyboard.press(typed);
    release();
    // The package menu's key goes on to the unit's page.
    await page.waitForFunction(() => window.consolePage?.state === 'waiting' && window.consolePage.keys.length === 1);
    assert.equal(await page.evaluate(() => window.consolePage.keys.join('')), typed);
    assertSamePicture(await canvasPicture(page), headlessPicture(program, typed), `after ${typed}`);
    await context.close();
    // The program's own first screen stands in the same colour.
    const { page: again, context: other, release: come } = await pageWithModuleHeld(program);
    come();
    await again.waitForFunction(() => window.consolePage.state === 'waiting');
    assert.equal(await surround(again), early, 'the colour around the first screen');
    await other.close();
  });
}

test('another display kind or a hand-over: no first screen but the program\'s', async () => {
  const cases = [
    { what: 'a display kind', query: '?display=M' },
    { what: 'a hand-over', handover: true },
  ];
  for (const { what, query = '', handover } of cases) {
    const { page, context, release } = await pageWithModuleHeld('newton-unit', query);
    if (handover) {
      await page.evaluate(() => window.sessionStorage.setItem('handover:NEWTON-UNIT', 'not a hand-over'));
      await page.reload({ waitUntil: 'domcontentloaded' });
    }
    // Time for a picture that would be shown to be decoded and drawn.
    await page.waitForTimeout(300);
    assert.deepEqual(await status(page), { state: 'loading', shown: false }, what);
    release();
    await context.close();
  }
});
