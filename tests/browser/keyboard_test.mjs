// The page's keys: refused keys beep through Web Audio, the browser's own use of the keys
// the program takes is held back, its shortcuts stay its own, and QUIT ends the page, the
// reader hearing its last lines. The keyboard alone reaches every control: Tab and
// Shift+Tab go round the screen and the controls, Enter and Space press a control and the
// program gets nothing, and the transcript scrolls with its own keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  assertSamePicture, canvasPicture, changeFullScreen, downloaded, focused, headlessPicture, observed, openProgram, runHeadless,
  startBrowser, takenKeys, tapKey, typeScript,
} from './page_driver.mjs';
import { pressesOf } from './key_script.mjs';
import { readPngBytes } from '../../web/png_read.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

// How many times the headless program beeps for this script.
const headlessBeeps = (program, script) =>
  runHeadless(program, script).trace.filter((line) => line === 'beep').length;

test('keys the menu refuses beep, one tone each, and keys it takes do not', async () => {
  assert.ok(headlessBeeps('newton-unit', '9') > 0, 'the headless program beeps for a refused key');
  for (const script of ['9', '9<F1><Backspace><Down><Up>', '1']) {
    const beeps = headlessBeeps('newton-unit', script);
    const page = await openProgram(browser, 'newton-unit');
    await typeScript(page, script);
    const { tones } = await observed(page);
    assert.equal(tones.length, beeps, script);
    for (const tone of tones) assert.deepEqual(tone, { hertz: 800, type: 'square' }, script);
    await page.close();
  }
});

// Each beep sounds while the screen that refused its key stands: the next key cuts it short,
// so that the beeps of a script or of quick typing end with their screens.
test('the beeps of refused keys end with the screen that refused them', async () => {
  const beepSeconds = 0.25;
  const cases = [
    { what: '20 refused keys of a script', query: `?keys=${'9'.repeat(20)}`, typed: '' },
    { what: '5 refused keys typed at once', query: '', typed: '99999' },
  ];
  for (const { what, query, typed } of cases) {
    const page = await openProgram(browser, 'newton-unit', query);
    const waits = await page.evaluate(() => window.consolePage.waits);
    for (const key of typed) await page.keyboard.press(key);
    if (typed !== '') {
      await page.waitForFunction((before) => window.consolePage.state === 'waiting' &&
                                             window.consolePage.waits > before &&
                                             window.consolePage.keys.length === 5, waits);
    }
    const { sounds, now } = await page.evaluate(() =>
      ({ sounds: window.observed.sounds, now: window.observedAudio?.currentTime ?? 0 }));
    const heard = sounds.filter((sound) => sound.end > sound.start);
    assert.ok(heard.length >= 1, `${what}: no beep`);
    const lastEnd = Math.max(...heard.map((sound) => sound.end));
    assert.ok(lastEnd <= now + beepSeconds + 0.01, `${what}: the beeps sound on until ${lastEnd} s, at ${now} s`);
    await page.close();
  }
});

test('with Sound off a refused key gives no beep, also on the next page of the session', async () => {
  const page = await openProgram(browser, 'newton-unit');
  await page.getByRole('button', { name: 'Sound', exact: true }).click();
  assert.equal(await page.locator('#sound').getAttribute('aria-pressed'), 'false');
  await typeScript(page, '93');
  assert.equal(new URL(page.url()).pathname, '/tarvelin.html');
  assert.equal(await page.locator('#sound').getAttribute('aria-pressed'), 'false');
  await typeScript(page, '9');
  assert.equal((await observed(page)).tones.length, 0);
  await page.getByRole('button', { name: 'Sound', exact: true }).click();
  await typeScript(page, '9');
  assert.equal((await observed(page)).tones.length, 1);
  await page.evaluate(() => window.sessionStorage.clear());
  await page.close();
});

test('the keys the program takes do nothing in the browser', async () => {
  const script = '9<F1><F5><Backspace><Space><Up><PgDn><Esc>2';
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
  const { picture, transcript } = runHeadless('bisection-unit', '4');
  assertSamePicture(await canvasPicture(page), picture, 'END OF EXECUTION');
  // The reader hears the last screen as the transcript writes it: END OF EXECUTION runs on
  // from the menu's answer to the next row.
  const lines = transcript.replace(/\n$/, '').split('\n');
  const heard = await page.locator('#reader > div').allTextContents();
  assert.deepEqual(heard, lines.slice(-heard.length));
  assert.match(heard.at(-2), /CHOICE +4EN$/);
  assert.match(heard.at(-1), /^D OF EXECUTION/);
  assert.equal(await page.locator('#transcript-lines').textContent(), lines.join('\n'));

  await page.keyboard.press('1');
  await page.waitForTimeout(100);
  assert.equal((await observed(page)).keys.at(-1).prevented, false);
  assertSamePicture(await canvasPicture(page), picture, 'after a key at the end');
  await page.close();
});

// The page's controls in their order on the page, as Tab reaches them.
const controls = ['show-keys', 'save-picture', 'save-animation', 'save-recording', 'open-recording', 'copy-link',
                  'copy-embed', 'show-transcript', 'sound', 'full-screen'];

// Presses Tab until this control has the focus, as someone without a mouse reaches it.
async function tabTo(page, control) {
  for (let presses = 0; presses < 30; ++presses) {
    if (await focused(page) === control) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reaches ${control}`);
}

test('Tab and Shift+Tab go round the screen and the controls, and never reach the program', async () => {
  const page = await openProgram(browser, 'newton-unit');
  assert.equal(await focused(page), 'shown');
  const forth = [];
  for (let at = 0; at < controls.length + 2; ++at) {
    await page.keyboard.press('Tab');
    forth.push(await focused(page));
  }
  // Out of the page after the last control, and back in at the screen.
  assert.deepEqual(forth, [...controls, 'page', 'shown']);
  // From the last control back to the screen.
  await tabTo(page, controls.at(-1));
  const back = [];
  for (let at = 0; at < controls.length; ++at) {
    await page.keyboard.press('Shift+Tab');
    back.push(await focused(page));
  }
  assert.deepEqual(back, [...controls.slice(0, -1).reverse(), 'shown']);

  // With the keys shown, they come between the screen and the controls as one stop, a
  // toolbar, at its first key; the arrows, Home and End move along it, round at the ends.
  await tabTo(page, 'show-keys');
  await page.keyboard.press('Enter');
  const stops = [];
  for (let at = 0; at < 2; ++at) {
    await page.keyboard.press('Shift+Tab');
    stops.push(await focused(page));
  }
  assert.deepEqual(stops, ['key 1', 'shown']);
  await page.keyboard.press('Tab');
  const moves = [['ArrowRight', 'key 2'], ['ArrowDown', 'key 3'], ['End', 'key 4'], ['ArrowRight', 'key 1'],
                 ['ArrowLeft', 'key 4'], ['ArrowUp', 'key 3'], ['Home', 'key 1'], ['ArrowRight', 'key 2']];
  for (const [key, expected] of moves) {
    await page.keyboard.press(key);
    assert.equal(await focused(page), expected, `${key} in the row of keys`);
  }
  // The key last reached is the row's stop, from either side.
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'show-keys');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'key 2');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'shown');

  assert.equal(await takenKeys(page), '');
  const { keys: events, tones } = await observed(page);
  assert.equal(tones.length, 0);
  for (const event of events.filter((event) => event.key === 'Tab')) assert.ok(!event.prevented, 'Tab held back');
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', ''), 'the menu still');
  await page.close();
});

test('Enter or Space presses the control that has the focus, and the program gets nothing', async () => {
  const page = await openProgram(browser, 'newton-unit');
  const pressed = (selector, attribute) => page.locator(selector).getAttribute(attribute);
  const fullScreen = () => page.evaluate(() => document.fullscreenElement?.tagName ?? 'none');
  const shown = (selector) => page.locator(selector).isVisible();
  const toggleFullScreen = (key) => () => changeFullScreen(page, () => page.keyboard.press(key));
  const file = (key, name) => async () => {
    const { name: offered } = await downloaded(page, () => page.keyboard.press(key));
    assert.match(offered, name);
  };
  const cases = [
    { control: 'show-keys', key: 'Enter', check: async () => assert.equal(await pressed('#show-keys', 'aria-pressed'), 'true') },
    { control: 'show-keys', key: 'Space', check: async () => assert.equal(await pressed('#show-keys', 'aria-pressed'), 'false') },
    { control: 'save-picture', key: 'Enter', press: file('Enter', /^newton-unit-\d{8}-\d{6}\.png$/) },
    { control: 'save-animation', key: 'Space', press: file('Space', /^newton-unit-\d{8}-\d{6}\.gif$/) },
    { control: 'save-recording', key: 'Space', press: file('Space', /^newton-unit-\d{8}-\d{6}\.keys$/) },
    { control: 'copy-link', key: 'Enter', check: async () => assert.ok(await shown('#link-address')) },
    { control: 'copy-embed', key: 'Space',
      check: async () => assert.match(await page.locator('#link-address').inputValue(), /^<iframe src=/) },
    { control: 'show-transcript', key: 'Space', check: async () => assert.ok(await shown('#transcript')) },
    { control: 'sound', key: 'Enter', check: async () => assert.equal(await pressed('#sound', 'aria-pressed'), 'false') },
    { control: 'sound', key: 'Space', check: async () => assert.equal(await pressed('#sound', 'aria-pressed'), 'true') },
    { control: 'save-transcript', key: 'Enter', press: file('Enter', /^newton-unit-\d{8}-\d{6}\.txt$/) },
    { control: 'full-screen', key: 'Enter', press: toggleFullScreen('Enter'),
      check: async () => assert.equal(await fullScreen(), 'HTML') },
    { control: 'full-screen', key: 'Space', press: toggleFullScreen('Space'),
      check: async () => assert.equal(await fullScreen(), 'none') },
  ];
  for (const { control, key, press, check } of cases) {
    await tabTo(page, control);
    if (press) await press();
    else await page.keyboard.press(key);
    await check?.();
    assert.equal(await focused(page), control, `${key} on ${control} moved the focus`);
    assert.equal(await takenKeys(page), '', `${key} on ${control} reached the program`);
  }
  assert.equal((await observed(page)).tones.length, 0);
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', ''), 'the menu still');

  // A key to tap types its own key, and the focus stays on it for the next.
  await tabTo(page, 'show-keys');
  await page.keyboard.press('Enter');
  await tabTo(page, 'key 1');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.consolePage.state === 'waiting' && window.consolePage.keys.length === 1);
  assert.equal(await focused(page), 'key 2');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.consolePage.state === 'waiting' && window.consolePage.keys.length === 2);
  assert.equal(await takenKeys(page), '22');
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', '22'), 'after the key 2 twice');
  await page.close();
});

test('a control pressed with the mouse gives the screen the focus back, so that keys go to the program', async () => {
  const page = await openProgram(browser, 'newton-unit');
  const click = (selector) => () => page.locator(selector).click();
  // Each control clicked, then the keyboard types on into the homework.
  const clicks = [
    { what: 'Keys', click: click('#show-keys'), typed: '', then: '2' },
    { what: 'the key 2', click: () => tapKey(page, '2', { by: 'click' }), typed: '2', then: '<Enter>' },
    { what: 'Transcript', click: click('#show-transcript'), typed: '', then: '1' },
    { what: 'Copy link', click: click('#copy-link'), typed: '', then: '<Enter>' },
    { what: 'Full screen', click: click('#full-screen'), typed: '', then: '0' },
    { what: 'Full screen again', click: click('#full-screen'), typed: '', then: '<Enter>' },
  ];
  let script = '';
  for (const { what, click: press, typed, then } of clicks) {
    await press();
    script += typed;
    assert.equal(await focused(page), 'shown', `after a click on ${what}`);
    await typeScript(page, then);
    script += then;
    assert.equal(await takenKeys(page), script, `after a click on ${what}`);
  }
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), script);
  await page.close();
});

test('the screen shows a ring while it has the focus, and none once a control has it', async () => {
  const page = await openProgram(browser, 'bisection-unit');
  const frame = await page.locator('#frame').boundingBox();
  // Two pixels in from the frame's edge, where the ring is white, and five, where it is black.
  const ring = async () => {
    const picture = readPngBytes(await page.screenshot({ clip: { x: frame.x, y: frame.y, width: 8, height: 8 } }));
    const at = (offset) => [...picture.rgb.subarray((offset * 8 + offset) * 3, (offset * 8 + offset) * 3 + 3)];
    return [at(1), at(4)];
  };
  const border = [170, 0, 0];
  const rows = [
    { what: 'at the start', move: async () => {}, expected: [[255, 255, 255], [0, 0, 0]] },
    { what: 'on a control', move: () => page.keyboard.press('Tab'), expected: [border, border] },
    { what: 'back on the screen', move: () => page.keyboard.press('Shift+Tab'), expected: [[255, 255, 255], [0, 0, 0]] },
  ];
  for (const { what, move, expected } of rows) {
    await move();
    assert.deepEqual(await ring(), expected, what);
  }
  await page.close();
});

test('in the transcript the arrows, PageUp, PageDown, Home and End scroll it, and the program gets none', async () => {
  // The lesson gives the transcript many more lines than the panel shows.
  const script = '1' + '<Space>'.repeat(8);
  const page = await openProgram(browser, 'newton-unit', `?keys=${encodeURIComponent(script)}`);
  await tabTo(page, 'show-transcript');
  await page.keyboard.press('Enter');
  await tabTo(page, 'transcript-lines');
  const scrolled = () => page.locator('#transcript-lines').evaluate((panel) =>
    ({ top: panel.scrollTop, bottom: panel.scrollHeight - panel.clientHeight }));
  // It opens at its newest lines.
  const { top: opened, bottom } = await scrolled();
  assert.ok(bottom > 200, `the transcript scrolls by ${bottom} pixels only`);
  assert.equal(opened, bottom);
  // Each key from where the last left the panel.
  const moves = [
    { key: 'Home', expected: (top) => top === 0 },
    { key: 'PageDown', expected: (top) => top > 50 && top < bottom },
    { key: 'ArrowDown', expected: (top, before) => top > before },
    { key: 'End', expected: (top) => top === bottom },
    { key: 'PageUp', expected: (top, before) => top < before && top > 0 },
    { key: 'ArrowUp', expected: (top, before) => top < before },
  ];
  let before = opened;
  for (const { key, expected } of moves) {
    await page.keyboard.press(key);
    // The scroll may land a frame after the key: it is followed until it stands where the key takes it.
    const deadline = Date.now() + 5000;
    let top = (await scrolled()).top;
    while (!expected(top, before) && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 10));
      top = (await scrolled()).top;
    }
    assert.ok(expected(top, before), `${key} from ${before} left the transcript at ${top} of ${bottom}`);
    before = top;
  }
  assert.equal(await takenKeys(page), script);
  assertSamePicture(await canvasPicture(page), headlessPicture('newton-unit', script), 'the lesson still');
  await page.close();
});

test('the open transcript follows its newest line while the reader is at its bottom, and stays where they scrolled', async () => {
  const page = await openProgram(browser, 'newton-unit');
  await page.getByRole('button', { name: 'Transcript', exact: true }).click();
  const panel = page.locator('#transcript-lines');
  const scrolled = () => panel.evaluate((lines) =>
    ({ top: lines.scrollTop, bottom: lines.scrollHeight - lines.clientHeight }));
  // Each page of the lesson adds lines; after each the panel is looked at once it has drawn.
  const afterKeys = async (script) => {
    await typeScript(page, script);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    return scrolled();
  };
  let { top, bottom } = await afterKeys('1<Space><Space>');
  assert.ok(bottom > 100, `the transcript scrolls by ${bottom} pixels only`);
  assert.equal(top, bottom, 'at the newest line');
  ({ top, bottom } = await afterKeys('<Space><Space>'));
  assert.equal(top, bottom, 'followed to the newest line');
  await panel.evaluate((lines) => { lines.scrollTop = 10; });
  const before = bottom;
  ({ top, bottom } = await afterKeys('<Space><Space>'));
  assert.ok(bottom > before, 'no new lines');
  assert.equal(top, 10, 'moved from where the reader scrolled');
  await panel.evaluate((lines) => { lines.scrollTop = lines.scrollHeight; });
  ({ top, bottom } = await afterKeys('<Space>'));
  assert.equal(top, bottom, 'followed again from the bottom');
  await page.close();
});
