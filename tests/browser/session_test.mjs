// A session kept: a link to this moment that replays the keys typed so far, a recording that
// --keys plays to the same screen, the transcript saved as the panel shows it, and a ?keys=
// no longer than a key script. One browser and one server for all of it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  assertSamePicture, canvasPicture, downloaded, openProgram, runHeadless, startContexts, typeScript,
} from './page_driver.mjs';

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

const desk = { viewport: { width: 1024, height: 800 } };
const withClipboard = { ...desk, permissions: ['clipboard-read', 'clipboard-write'] };

async function open(settings, program, query = '') {
  const { context } = await site.newContext(settings);
  return { context, page: await openProgram({ context, address: site.address }, program, query) };
}

const copyLink = (page) => page.getByRole('button', { name: 'Copy link' }).click();
const linkField = (page) => page.getByRole('textbox', { name: 'Link to this moment' });

const links = [
  { what: 'a polynomial typed', program: 'newton-unit', typed: '2' + '2<Enter>1<Enter>0<Enter>-2<Enter><Space><Space>',
    path: '/newton-unit.html', link: 'newton-unit.html?keys=22%3CEnter%3E1%3CEnter%3E0%3CEnter%3E-2%3CEnter%3E++' },
  // The session's first page, with its display kind, replays the way through the package menu.
  { what: 'the bisection lesson reached from the package menu', program: 'tarvelin', query: '?display=M',
    typed: '21<Space>', path: '/bisection-unit.html', link: 'tarvelin.html?display=M&keys=21+' },
  // Keys from the address count as typed; Tab, + and & are written so that they come back.
  { what: 'keys given in the address, then typed', program: 'newton-unit',
    query: `?keys=${encodeURIComponent('<Tab>+&<lt>')}`, typed: '1', path: '/newton-unit.html',
    link: 'newton-unit.html?keys=%09%2B%26%3Clt%3E1' },
];

test('Copy link puts this moment on the clipboard, and the link opened afresh stands at the same screen', async () => {
  for (const { what, program, query = '', typed, path, link } of links) {
    const { context, page } = await open(withClipboard, program, query);
    await typeScript(page, typed);
    await copyLink(page);
    await page.getByText('The link to this moment is on the clipboard:').waitFor();
    const address = site.address + link;
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), address, what);
    assert.equal(await linkField(page).inputValue(), address, what);
    const picture = await canvasPicture(page);

    const { context: fresh } = await site.newContext(desk);
    const again = await fresh.newPage();
    await again.goto(address);
    await again.waitForFunction((where) => window.location.pathname === where &&
                                          window.consolePage?.state === 'waiting', path);
    assertSamePicture(await canvasPicture(again), picture, `${what}, opened afresh`);
    await fresh.close();
    // The next key makes another moment: the link of this one goes.
    await typeScript(page, '9');
    assert.equal(await linkField(page).isVisible(), false, `${what}: the link stays after a key`);
    await context.close();
  }
});

test('without the clipboard the link is shown to copy', async () => {
  const { context } = await site.newContext(desk);
  await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }));
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  await typeScript(page, '1<Space>');
  await copyLink(page);
  assert.equal(await page.locator('#link-said').textContent(), 'The link to this moment, to copy from here:');
  assert.equal(await linkField(page).inputValue(), `${site.address}newton-unit.html?keys=1+`);
  await context.close();
});

test('a session too long for a link says so and offers its recording; one of 2,000 characters is a link', async () => {
  const start = `${site.address}newton-unit.html?keys=`;
  // The homework's degree typed and taken back, each pair 16 characters of the link, then
  // digits up to the length wanted.
  const scriptOfLength = (length) => {
    const pairs = Math.floor((length - start.length - 1) / 16);
    return '2' + '1<Backspace>'.repeat(pairs) + '1'.repeat(length - start.length - 1 - 16 * pairs);
  };
  for (const length of [2000, 2001]) {
    const script = scriptOfLength(length);
    const { context, page } = await open(desk, 'newton-unit', `?keys=${encodeURIComponent(script)}`);
    await copyLink(page);
    const said = await page.locator('#link-said').textContent();
    if (length === 2000) {
      assert.equal(await linkField(page).inputValue(), start + script.replaceAll('<', '%3C').replaceAll('>', '%3E'));
      assert.equal((await linkField(page).inputValue()).length, 2000);
      assert.equal(await page.getByRole('button', { name: 'Save the recording' }).isVisible(), false);
    } else {
      assert.equal(said, 'This session is too long for a link: 2,001 characters, and a link holds at most ' +
                         '2,000. Save the recording instead; --keys plays it again.');
      assert.equal(await linkField(page).isVisible(), false);
      const saved = await downloaded(page, () => page.getByRole('button', { name: 'Save the recording' }).click());
      assert.match(saved.name, /^newton-unit-\d{8}-\d{6}\.keys$/);
      assert.equal(saved.text, runHeadless('newton-unit', script).record);
    }
    await context.close();
  }
});

test('a ?keys= longer than a key script may be is refused on the page before anything runs', async () => {
  const { context } = await site.newContext(desk);
  const page = await context.newPage();
  await page.goto(`${site.address}newton-unit.html?keys=${'1'.repeat(1048577)}`);
  await page.waitForFunction(() => window.consolePage?.state === 'ended');
  assert.equal(await page.locator('#status').textContent(),
               'NEWTON-UNIT: key script: the address\'s ?keys= is longer than 1048576 bytes, the most a chain of ' +
               'programs hands on');
  assert.ok(await page.locator('#ended').isVisible());
  assert.deepEqual(await page.evaluate(() => [window.consolePage.exitStatus, window.consolePage.waits]), [2, 0]);
  await context.close();
});

// To the first Newton step of x^2 - 2 from 3, with a key the menu refuses first.
const newtonStep = '922<Enter>1<Enter>0<Enter>-2<Enter><Space><Space>Y3<Enter>';
const sessions = [
  { what: 'a Newton step', program: 'newton-unit', typed: newtonStep },
  { what: 'the package menu, then a Newton step', program: 'tarvelin', typed: '1' + newtonStep },
];

test('Save recording replays headless to the same screen; Save transcript is the panel, as --transcript writes it', async () => {
  for (const { what, program, typed } of sessions) {
    const { context, page } = await open(desk, program);
    await typeScript(page, typed);
    const headless = runHeadless(program, typed);

    const recording = await downloaded(page, () => page.getByRole('button', { name: 'Save recording' }).click());
    assert.match(recording.name, new RegExp(`^${program}-\\d{8}-\\d{6}\\.keys$`), what);
    assert.equal(recording.text, headless.record, `${what}: the recording is not the one --record writes`);
    assertSamePicture(runHeadless(program, recording.text).picture, await canvasPicture(page),
                      `${what}: the recording replayed`);

    await page.getByRole('button', { name: 'Transcript', exact: true }).click();
    const transcript = await downloaded(page, () => page.getByRole('button', { name: 'Save transcript' }).click());
    assert.match(transcript.name, new RegExp(`^${program}-\\d{8}-\\d{6}\\.txt$`), what);
    assert.equal(transcript.text, (await page.locator('#transcript-lines').textContent()) + '\n', what);
    assert.equal(transcript.text, headless.transcript, `${what}: the transcript is not the one --transcript writes`);
    await context.close();
  }
});

// What a session shows and keeps: the screen, the transcript, the keys with their times and
// the animation's frames.
const sessionOf = async (page) => ({
  picture: await canvasPicture(page),
  ...(await page.evaluate(() => ({
    path: window.location.pathname, transcript: document.getElementById('transcript-lines').textContent,
    keys: window.consolePage.keys, times: window.consolePage.times, frames: window.consolePage.frames,
  }))),
});

test('a reload keeps the session, also one that went through the package menu; leaving is asked about first', async () => {
  for (const { what, program, typed } of sessions) {
    const { context, page } = await open(desk, program);
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      dialog.accept();
    });
    await typeScript(page, typed);
    const before = await sessionOf(page);
    await page.reload();
    await page.waitForFunction((count) => window.consolePage?.state === 'waiting' &&
                                          window.consolePage.keys.length === count, before.keys.length);
    const after = await sessionOf(page);
    assertSamePicture(after.picture, before.picture, `${what}: the screen after the reload`);
    for (const kept of ['path', 'transcript', 'keys', 'times', 'frames'])
      assert.deepEqual(after[kept], before[kept], `${what}: the ${kept} after the reload`);
    assert.deepEqual(dialogs, ['beforeunload'], what);
    await context.close();
  }
});

// A student's recording as Save recording names it, its program first.
const recordings = [
  { what: 'chosen on the package menu', on: 'tarvelin', program: 'newton-unit', typed: newtonStep, by: 'choosing' },
  { what: 'dropped on a unit', on: 'newton-unit', program: 'bisection-unit', typed: '22<Enter>1<Enter>0<Enter>-2<Enter>',
    by: 'dropping' },
  // Named for no page of the site: played on the page it is opened on.
  { what: 'named otherwise', on: 'bisection-unit', program: 'bisection-unit', typed: '1<Space>', by: 'choosing',
    name: 'lab-unit-20270104-101010 (1).keys' },
];

test('Open recording plays a recording, chosen or dropped, from its first page as --keys does', async () => {
  for (const { what, on, program, typed, by, name = `${program}-20270104-101010.keys` } of recordings) {
    const recording = runHeadless(program, typed).record;
    const headless = runHeadless(program, recording);
    const { context, page } = await open(desk, on);
    if (by === 'choosing') {
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                           page.getByRole('button', { name: 'Open recording' }).click()]);
      await chooser.setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(recording) });
    } else {
      await page.evaluate(({ text, fileName }) => {
        const carried = new DataTransfer();
        carried.items.add(new File([text], fileName, { type: 'text/plain' }));
        document.getElementById('frame').dispatchEvent(
            new DragEvent('drop', { dataTransfer: carried, bubbles: true, cancelable: true }));
      }, { text: recording, fileName: name });
    }
    await page.waitForFunction((path) => window.location.pathname === path &&
                                         window.consolePage?.state === 'waiting', `/${program}.html`);
    assertSamePicture(await canvasPicture(page), headless.picture, `${what}: the screen`);
    assert.equal(await page.locator('#transcript-lines').textContent() + '\n', headless.transcript,
                 `${what}: the transcript`);
    await context.close();
  }
});

test('a ?keys= of 100,000 refused keys plays within the test\'s minute, saying how far it is, the page answering meanwhile', async () => {
  const count = 100000;
  const { context } = await site.newContext(desk);
  const page = await context.newPage();
  await page.goto(`${site.address}newton-unit.html?keys=${'9'.repeat(count)}`, { waitUntil: 'commit' });
  await page.waitForFunction(() => /^Playing the keys: [\d,]+ of 100,000$/.test(
      document.getElementById('progress')?.textContent ?? ''), null, { polling: 5, timeout: 30000 });
  // A control pressed while the script plays answers at once.
  await page.getByRole('button', { name: 'Keys', exact: true }).click();
  assert.deepEqual(await page.evaluate(() => [window.consolePage.state,
                                              document.getElementById('show-keys').getAttribute('aria-pressed')]),
                   ['running', 'true']);
  await page.waitForFunction(() => window.consolePage.state === 'waiting', null, { polling: 100, timeout: 60000 });
  assert.equal(await page.evaluate(() => window.consolePage.keys.length), count);
  assert.equal(await page.locator('#progress').textContent(), '');
  assertSamePicture(await canvasPicture(page), runHeadless('newton-unit', '9'.repeat(count)).picture, 'the menu');
  await context.close();
});

test('a recording opened that is no key script, or too long for one, is refused before anything runs', async () => {
  const bad = [
    { what: 'an unknown key', text: '1<Nope>', said: /^NEWTON-UNIT: key script: unknown key name <Nope> at / },
    { what: 'a script too long', text: '\n'.repeat(1048576) + '4',
      said: /^NEWTON-UNIT: key script: the recording opened is longer than 1048576 bytes, the most a chain of programs hands on$/ },
  ];
  for (const { what, text, said } of bad) {
    const { context, page } = await open(desk, 'newton-unit');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                         page.getByRole('button', { name: 'Open recording' }).click()]);
    await chooser.setFiles({ name: 'newton-unit-20270104-101010.keys', mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.waitForFunction(() => window.consolePage?.state === 'ended');
    assert.match(await page.locator('#status').textContent(), said, what);
    assert.deepEqual(await page.evaluate(() => [window.consolePage.exitStatus, window.consolePage.waits]), [2, 0], what);
    await context.close();
  }
});
