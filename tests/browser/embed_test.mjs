// Copy embed code: a frame for a course page that shows the session from its moment on, fits
// the frame without scrolling, takes keys only while it has the focus, never moves the course
// page's scroll or focus, and may go full screen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertSamePicture, canvasPicture, headlessPicture, openProgram, startContexts, typeScript } from './page_driver.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

async function embedCodeAfter(context, program, script) {
  const page = await openProgram({ context, address: site.address }, program);
  await typeScript(page, script);
  await page.click('#copy-embed');
  const code = await page.locator('#link-address').inputValue();
  await page.close();
  return code;
}

// A long course page with a field of its own above the frame, which reaches below the window.
const coursePage = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>A course page</title></head>
<body><p style="height: 1500px">The lesson of the week.</p>
<label>Notes <input id="notes"></label>
<div id="embedded"></div>
<p style="height: 1500px">Questions.</p></body></html>`;

// The course page, read from the notes on, when the frame comes.
async function embedded(context, code) {
  const page = await context.newPage();
  await page.setContent(coursePage);
  await page.focus('#notes');
  await page.evaluate(() => window.scrollTo(0, 1100));
  await page.evaluate((html) => { document.getElementById('embedded').innerHTML = html; }, code);
  await page.waitForFunction(() => window.frames.length === 1);
  const frame = page.frames().find((candidate) => candidate !== page.mainFrame());
  await frame.waitForURL(/\.html/);
  await frame.waitForFunction(() => window.consolePage?.state === 'waiting');
  return { page, frame };
}

const outerPage = (page) => page.evaluate(() => ({ scrolled: window.scrollY, focus: document.activeElement.id }));

test('the embed code is a frame of this moment, allowed to go full screen', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const code = await embedCodeAfter(context, 'newton-unit', '2');
  assert.equal(code, `<iframe src="${site.address}newton-unit.html?keys=2" title="NEWTON-UNIT — Newton's method" ` +
                     'width="800" height="600" style="border: 0; max-width: 100%" allow="fullscreen" allowfullscreen></iframe>');
  const { page, frame } = await embedded(context, code);
  assertSamePicture(await canvasPicture(frame), headlessPicture('newton-unit', '2'), 'the moment');
  assert.ok(await frame.evaluate(() => document.fullscreenEnabled && !document.getElementById('full-screen').hidden));
  await page.close();
  await context.close();
});

test('in the frame the page takes keys only while it has the focus, and leaves the course page as it was', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const code = await embedCodeAfter(context, 'newton-unit', '');
  const { page, frame } = await embedded(context, code);
  assert.deepEqual(await outerPage(page), { scrolled: 1100, focus: 'notes' }, 'once the frame has started');
  await page.keyboard.type('2 x');
  assert.equal(await page.inputValue('#notes'), '2 x');
  assert.deepEqual(await frame.evaluate(() => window.consolePage.keys), [], 'keys typed into the course page');

  await frame.click('#shown');
  const before = await outerPage(page);
  // Into the homework, a space refused; neither scrolls the course page.
  await typeScript({ evaluate: (...values) => frame.evaluate(...values), keyboard: page.keyboard }, '2 ');
  assert.deepEqual(await frame.evaluate(() => window.consolePage.keys), ['2', '<Space>']);
  assertSamePicture(await canvasPicture(frame), headlessPicture('newton-unit', '2 '), 'after the keys in the frame');
  assert.deepEqual(await outerPage(page), { ...before, focus: '' }, 'the course page with the frame in use');
  await page.close();
  await context.close();
});

test('the page fits the frame without scrolling', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const code = await embedCodeAfter(context, 'newton-unit', '2');
  for (const [width, height] of [[640, 480], [800, 600]]) {
    const { page, frame } = await embedded(context, code.replace('width="800" height="600"',
                                                                   `width="${width}" height="${height}"`));
    const room = await frame.evaluate(() => {
      const whole = document.documentElement;
      const controls = [...document.querySelectorAll('#tools button')].filter((button) => !button.hidden);
      return {
        scrolls: whole.scrollWidth > window.innerWidth || whole.scrollHeight > window.innerHeight,
        size: [window.innerWidth, window.innerHeight],
        // Every control, and the screen, inside the frame.
        outside: [...controls, document.getElementById('shown')].filter((element) => {
          const box = element.getBoundingClientRect();
          return box.left < 0 || box.top < 0 || box.right > window.innerWidth || box.bottom > window.innerHeight;
        }).map((element) => element.id),
      };
    });
    assert.deepEqual(room, { scrolls: false, size: [width, height], outside: [] }, `${width} x ${height}`);
    await page.close();
  }
  await context.close();
});
