// The page in every window a classroom meets: nothing to scroll, the screen as large as fits
// beside or above its keys and controls, a phone held sideways with the screen and its keys
// side by side, full screen on request, and landmarks with no axe-core violation. One
// browser and one server for all of it.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { changeFullScreen, openProgram, startContexts, typeScript } from './page_driver.mjs';

const modules = process.env.BROWSER_TEST_MODULES ?? import.meta.dirname;
const axePath = createRequire(join(modules, 'package.json')).resolve('axe-core/axe.min.js');

let site;
before(async () => { site = await startContexts(); });
after(async () => { await site?.close(); });

const phone = { deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const windows = [
  { what: 'a laptop', settings: { viewport: { width: 1366, height: 768 } }, beside: true },
  { what: 'a projector', settings: { viewport: { width: 1280, height: 720 } }, beside: true },
  { what: 'a classroom computer', settings: { viewport: { width: 1024, height: 800 } }, beside: false },
  { what: 'a phone held sideways', settings: { viewport: { width: 667, height: 375 }, ...phone }, beside: true },
  { what: 'a phone held upright', settings: { viewport: { width: 375, height: 667 }, ...phone }, beside: false },
];

// Where the screen, each key and each control stand, and how far the page would scroll.
const layoutOf = (page) => page.evaluate(() => {
  const box = (element) => element.getBoundingClientRect().toJSON();
  const shownButtons = [...document.querySelectorAll('#side button')].filter((button) => button.offsetParent !== null);
  return {
    frame: box(document.getElementById('frame')),
    side: box(document.getElementById('side')),
    keys: [...document.querySelectorAll('#keys button')].filter((button) => button.offsetParent !== null).length,
    buttons: shownButtons.map((button) => ({ name: button.textContent, ...box(button) })),
    scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
    window: { width: window.innerWidth, height: window.innerHeight },
  };
});

const inside = (box, area) =>
  box.left >= area.left - 0.5 && box.top >= area.top - 0.5 && box.right <= area.right + 0.5 &&
  box.bottom <= area.bottom + 0.5;
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

test('every window shows the screen, its keys and the controls without scrolling, the screen as large as fits', async () => {
  for (const { what, settings, beside } of windows) {
    for (const keysShown of settings.hasTouch ? [true] : [false, true]) {
      const { context } = await site.newContext(settings);
      // A coefficient's question, which offers the most keys of any.
      const page = await openProgram({ context, address: site.address }, 'newton-unit', '?keys=22%3CEnter%3E');
      if (!settings.hasTouch && keysShown) await page.getByRole('button', { name: 'Keys', exact: true }).click();
      const layout = await layoutOf(page);
      const where = `${what} with the keys ${keysShown ? 'shown' : 'hidden'}`;
      const view = { left: 0, top: 0, right: layout.window.width, bottom: layout.window.height };

      assert.deepEqual(layout.scroll, layout.window, `${where}: the page scrolls`);
      assert.equal(layout.keys, keysShown ? 15 : 0, `${where}: keys shown`);
      assert.ok(inside(layout.frame, view), `${where}: the screen ${JSON.stringify(layout.frame)} is cut off`);
      for (const button of layout.buttons) {
        assert.ok(inside(button, view), `${where}: ${button.name} is out of view`);
        assert.ok(!overlap(button, layout.frame), `${where}: ${button.name} lies over the screen`);
      }
      // Beside the screen, or below it.
      if (beside) assert.ok(layout.side.left >= layout.frame.right, `${where}: the keys are not beside the screen`);
      else assert.ok(layout.side.top >= layout.frame.bottom, `${where}: the keys are not below the screen`);
      // The screen with the keys and controls uses up the window's width or its height.
      const used = {
        width: Math.max(layout.frame.right, layout.side.right) - Math.min(layout.frame.left, layout.side.left),
        height: Math.max(layout.frame.bottom, layout.side.bottom) - Math.min(layout.frame.top, layout.side.top),
      };
      assert.ok(used.width >= 0.97 * view.right || used.height >= 0.97 * view.bottom,
                `${where}: the screen could be larger, ${JSON.stringify(used)} used`);
      await context.close();
    }
  }
});

// Small windows and a page zoomed in (a 1280 x 1024 screen at 400 % is 320 x 256), keys
// shown, with the panels open or not: the screen keeps half the window's smaller side, and the
// keys, the controls and the panels give way to it, scrolling inside themselves.
const tightWindows = [
  { what: 'a page zoomed to 400 %', settings: { viewport: { width: 320, height: 256 } } },
  { what: 'a small window', settings: { viewport: { width: 400, height: 320 } } },
  { what: 'a short wide window', settings: { viewport: { width: 480, height: 320 } } },
  { what: 'an old monitor', settings: { viewport: { width: 800, height: 600 } } },
  { what: 'a phone held sideways', settings: { viewport: { width: 667, height: 375 }, ...phone } },
];

test('zoomed in or small, the screen keeps half the window\'s smaller side and the page does not scroll', async () => {
  for (const { what, settings } of tightWindows) {
    const { context } = await site.newContext(settings);
    const page = await openProgram({ context, address: site.address }, 'newton-unit', '?keys=22%3CEnter%3E');
    if (!settings.hasTouch) await page.locator('#show-keys').dispatchEvent('click');
    for (const panels of [false, true]) {
      if (panels) {
        await page.locator('#show-transcript').dispatchEvent('click');
        await page.locator('#copy-link').dispatchEvent('click');
      }
      const where = `${what}${panels ? ' with both panels open' : ''}`;
      const { canvas, scroll, window: view } = await page.evaluate(() => ({
        canvas: document.getElementById('shown').getBoundingClientRect().toJSON(),
        scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
        window: { width: window.innerWidth, height: window.innerHeight },
      }));
      const least = Math.min(view.width, view.height) / 2;
      assert.ok(canvas.height >= least - 0.5, `${where}: the screen is ${canvas.width} x ${canvas.height}`);
      assert.deepEqual(scroll, view, `${where}: the page scrolls`);
    }
    await context.close();
  }
});

// The focus ring in forced colours: the frame's edge looks other with the focus on the
// screen than with it on a control. A toggle looks other on than off, with forced colours or
// without, its focus ring aside.
test('in forced colours the screen still shows where the focus is; a toggle shows its state to the eye', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await openProgram({ context, address: site.address }, 'bisection-unit');
  await page.emulateMedia({ forcedColors: 'active' });
  const frame = await page.locator('#frame').boundingBox();
  const edge = () => page.screenshot({ clip: { x: frame.x, y: frame.y + 40, width: 8, height: 8 } });
  const focused = await edge();
  await page.keyboard.press('Tab');
  const unfocused = await edge();
  assert.ok(!focused.equals(unfocused), 'the frame looks the same with the focus and without');

  const toggle = page.locator('#full-screen');
  for (const forcedColors of ['active', 'none']) {
    await page.emulateMedia({ forcedColors });
    await page.locator('#shown').focus();
    const look = async () => toggle.screenshot({ animations: 'disabled' });
    await toggle.evaluate((button) => button.setAttribute('aria-pressed', 'false'));
    const off = await look();
    await toggle.evaluate((button) => button.setAttribute('aria-pressed', 'true'));
    const on = await look();
    assert.ok(!on.equals(off), `forced colours ${forcedColors}: the toggle looks the same on and off`);
  }
  await context.close();
});

test('Full screen shows the screen and its keys full screen, and again leaves it', async () => {
  const { context } = await site.newContext({ viewport: { width: 1024, height: 800 } });
  const page = await openProgram({ context, address: site.address }, 'newton-unit');
  const button = page.getByRole('button', { name: 'Full screen' });
  const state = () => page.evaluate(() => [document.fullscreenElement?.tagName ?? 'none',
                                            document.getElementById('full-screen').getAttribute('aria-pressed')]);
  const press = () => changeFullScreen(page, () => button.click());
  await press();
  assert.deepEqual(await state(), ['HTML', 'true']);
  const layout = await layoutOf(page);
  assert.deepEqual(layout.scroll, layout.window, 'the page scrolls in full screen');
  await press();
  assert.deepEqual(await state(), ['none', 'false']);
  await context.close();
});

// The violations axe-core finds on the page as it stands, by rule and element.
async function axeViolations(page) {
  await page.addScriptTag({ path: axePath });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

test('landmarks, a heading and a description; axe-core finds no violation, with or without the panels', async () => {
  for (const { what, settings } of [windows[2], windows[4]]) {
    const { context } = await site.newContext(settings);
    const page = await openProgram({ context, address: site.address }, 'newton-unit');
    assert.equal(await page.locator('main #shown').count(), 1, 'the screen is in main');
    assert.equal(await page.locator('main #keys').count(), 1, 'its keys are in main');
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'NEWTON-UNIT — Newton\'s method');
    assert.match(await page.locator('meta[name="description"]').getAttribute('content'), /^NEWTON-UNIT.{60,}/);
    assert.deepEqual(await axeViolations(page), [], `${what}, at the first screen`);

    await page.getByRole('button', { name: 'Transcript', exact: true }).click();
    await page.getByRole('button', { name: 'Copy link' }).click();
    await typeScript(page, '');
    for (const name of ['Transcript', 'Link to this moment'])
      assert.ok(await page.getByRole('region', { name, exact: true }).isVisible(), `${what}: the ${name} panel`);
    assert.deepEqual(await axeViolations(page), [], `${what}, with the panels open`);
    await context.close();
  }
});
