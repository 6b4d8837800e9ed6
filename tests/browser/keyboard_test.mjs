// The page's keys: refused keys beep through Web Audio, the browser's own use of the keys
// the program takes is held back, its shortcuts stay its own, and QUIT ends the page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  assertSamePicture, canvasPicture, headlessPicture, observed, openProgram, runHeadless, startBrowser,
  typeScript,
} from './page_driver.mjs';
import { pressesOf } from './key_script.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

// How many times the headless program beeps for this script.
const headlessBeeps = (program, script) =>
  runHeadless(program, script).trace.filter((line) => line === 'beep').length;

test('keys the menu refuses beep, one tone each, and keys it takes do not', async () => {
  assert.ok(headlessBeeps('newton-unit', '9') > 0, 'the headless program beeps for a refused key');
  for (const script of ['9', '9<F1><Backspace><Tab><Up>', '1']) {
    const beeps = headlessBeeps('newton-unit', script);
    const page = await openProgram(browser, 'newton-unit');
    await typeScript(page, script);
    const { tones } = await observed(page);
    assert.equal(tones.length, beeps, script);
    for (const tone of tones) assert.deepEqual(tone, { hertz: 800, type: 'square' }, script);
    await page.close();
  }
});

test('the keys the program takes do nothing in the browser', async () => {
  const script = '9<F1><F5><Backspace><Tab><Space><Up><PgDn><Esc>2';
  const page = await openProgram(browser, 'newton-unit');
  await typeScript(page, script);
  const { keys } = await observed(page);
  assert.equal(keys.length, pressesOf(script).length);
  for (const key of keys) assert.ok(key.prevented, `${key.key} went on to the browser`);
  // F5 did not reload the page: the homework the last key opened is still there.
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), script);
  await page.close();
});

test('shortcuts with Ctrl, Alt or Meta stay the browser\'s', async () => {
  const page = await openProgram(browser, 'newton-unit');
  const waits = await page.evaluate(() => window.consolePage.waits);
  for (const shortcut of ['Control+a', 'Alt+1', 'Meta+c']) await page.keyboard.press(shortcut);
  await page.waitForTimeout(200);
  const { keys, tones } = await observed(page);
  assert.deepEqual(keys.map((key) => [key.key, key.prevented]),
                   [['Control', false], ['a', false], ['Alt', false], ['1', false], ['Meta', false], ['c', false]]);
  assert.equal(tones.length, 0);
  assert.deepEqual(await page.evaluate(() => [window.consolePage.state, window.consolePage.waits]),
                   ['waiting', waits]);
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', ''), 'the menu still');
  await page.close();
});

test('QUIT ends the program with an end screen, and keys after it do nothing', async () => {
  const page = await openProgram(browser, 'bisection-unit');
  const status = await typeScript(page, '4');
  assert.equal(status.state, 'ended');
  assert.ok(await page.locator('#ended').isVisible());
  assert.equal(await page.locator('#ended-text').textContent(), 'The program has ended.');
  assert.equal(await page.evaluate(() => window.consolePage.exitStatus), 0);
  const picture = headlessPicture('bisection-unit', '4');
  assertSamePicture(await canvasPicture(page), picture, 'END OF EXECUTION');

  await page.keyboard.press('1');
  await page.waitForTimeout(100);
  assert.equal((await observed(page)).keys.at(-1).prevented, false);
  assertSamePicture(await canvasPicture(page), picture, 'after a key at the end');
  await page.close();
});
