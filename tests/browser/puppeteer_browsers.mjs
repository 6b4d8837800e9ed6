// Chromium and Firefox (Debian's firefox-esr, over WebDriver BiDi) driven with puppeteer-core,
// which never downloads a browser; each browser saves its downloads into a folder of its own.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { chromiumOnPath, programOnPath } from './page_driver.mjs';

const modules = process.env.BROWSER_TEST_MODULES ?? new URL('.', import.meta.url).pathname;
const puppeteer = createRequire(join(modules, 'package.json'))('puppeteer-core');
const downloadMilliseconds = 20000;

async function launched(kind, downloads) {
  if (kind === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', executablePath: programOnPath(['firefox-esr', 'firefox'], 'firefox-esr'), headless: true,
      extraPrefsFirefox: {
        'browser.download.dir': downloads, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
      },
    });
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumOnPath(), headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return browser;
}

// A file being written has a name of its own beside it until it is whole.
const unfinished = (name) => name.endsWith('.part') || name.endsWith('.crdownload');

// kind: 'chromium' or 'firefox'.
export async function launchBrowser(kind) {
  const downloads = mkdtempSync(join(tmpdir(), 'browser-downloads-'));
  const browser = await launched(kind, downloads);
  return {
    // A new page, with every address it asks for.
    newPage: async () => {
      const page = await browser.newPage();
      const requests = [];
      page.on('request', (request) => requests.push(request.url()));
      // A page with a session asks before it is left; the tests move on as a person who says yes.
      page.on('dialog', (dialog) => dialog.accept().catch(() => {}));
      return { page, requests };
    },
    // The file this action downloads: its name and bytes.
    download: async (action) => {
      const before = new Set(readdirSync(downloads));
      await action();
      const deadline = Date.now() + downloadMilliseconds;
      for (;;) {
        const names = readdirSync(downloads);
        const added = names.filter((name) => !before.has(name) && !unfinished(name));
        if (added.length === 1 && !names.some(unfinished) && statSync(join(downloads, added[0])).size > 0) {
          return { name: added[0], bytes: readFileSync(join(downloads, added[0])) };
        }
        if (Date.now() > deadline) throw new Error(`no download came: ${names.join(', ')}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    close: async () => {
      await browser.close();
      rmSync(downloads, { recursive: true, force: true });
    },
  };
}
