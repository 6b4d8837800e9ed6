// The page's Save animation: the session so far, through every page of it, as the very
// animation --animation writes for the same keys, its last frame the canvas.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { canvasPicture, openProgram, programFolder, startContexts } from './page_driver.mjs';
import { readGif } from './gif_read.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

// The animation the headless program writes for this key script.
function headlessAnimation(program, script) {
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
function assertSameAnimation(saved, written, what) {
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

// Where the last frame, read at the middle of each screen pixel, is not the canvas's pixel.
function lastFrameAgainstCanvas(animation, canvas) {
  let last = null;
  for (const picture of animation.pictures()) last = picture;
  let differing = 0, first = null;
  for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
      const middle = Math.floor((2 * y + 1) * animation.height / (2 * canvas.height)) * animation.width +
                     Math.floor((2 * x + 1) * animation.width / (2 * canvas.width));
      const at = (y * canvas.width + x) * 3;
      if (last[middle * 4] === canvas.rgb[at] && last[middle * 4 + 1] === canvas.rgb[at + 1] &&
          last[middle * 4 + 2] === canvas.rgb[at + 2]) continue;
      first ??= { x, y };
      ++differing;
    }
  }
  return differing === 0 ? '' : `${differing} screen pixels differ, the first at ${JSON.stringify(first)}`;
}

async function saveAnimation(page) {
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.getByRole('button', { name: 'Save animation' }).click()]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The README's Newton homework, its keys given to the page; after a key the menu refuses,
// and a pause on the degree's question.
const homework = 'x2<Pause 2.5>2<Enter>1<Enter>0<Enter>-2<Enter><Space><Space>Y3<Enter><Space><Space><Space>';

test('Save animation downloads what --animation writes, ending on the canvas', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 }, acceptDownloads: true });
  const page = await openProgram({ context, address: site.address }, 'newton-unit',
                                 `?keys=${encodeURIComponent(homework)}`);
  const saved = await saveAnimation(page);
  assert.match(saved.name, /^newton-unit-\d{8}-\d{6}\.gif$/);
  const animation = assertSameAnimation(saved.bytes, headlessAnimation('newton-unit', homework), 'the homework');
  assert.equal(animation.frames.length, 19);
  assert.equal(animation.frames[1].delay, 250 + 30, 'the pause holds its screen');
  assert.equal((await page.evaluate(() => window.consolePage.keys)).join('').slice(0, 14), 'x2<Pause 2.5>2',
               'the recording keeps the pause');
  assert.equal(lastFrameAgainstCanvas(animation, await canvasPicture(page)), '');
  await context.close();
});

test('Save animation after a chain and the end has every page of the session', async () => {
  // Into the Newton unit, back, into the bisection unit and out; each space is refused.
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 }, acceptDownloads: true });
  const page = await openProgram({ context, address: site.address }, 'tarvelin', `?keys=${encodeURIComponent('1 3 2 4')}`);
  assert.equal(await page.evaluate(() => window.consolePage.state), 'ended');
  const saved = await saveAnimation(page);
  assert.match(saved.name, /^tarvelin-\d{8}-\d{6}\.gif$/, 'named by the session\'s first program');
  const animation = assertSameAnimation(saved.bytes, headlessAnimation('tarvelin', '1 3 2 4'), 'the tour');
  assert.deepEqual(animation.frames.map((frame) => frame.delay), [30, 60, 60, 60, 300]);
  assert.equal(lastFrameAgainstCanvas(animation, await canvasPicture(page)), '');
  await context.close();
});
