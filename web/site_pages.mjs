// Writes the site's pages from web/page.html, a page for each program with its first screen
// (web/first-screens) and its scripts minified, minifies the scripts the pages load, and
// writes the package as one file: the page of every program with the site's scripts, modules
// and icon in itself (web/one_file.js), to open from a disk.
//   node web/site_pages.mjs NODE_MODULES_FOLDER SITE_FOLDER ONE_FILE    (web/build.sh runs it)
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { readPng } from './png_read.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const [modules, site, oneFile] = process.argv.slice(2).map((path) => resolve(path));
const { minify } = createRequire(join(modules, 'package.json'))('terser');

// The package menu and each unit of units.txt, named by the method it teaches.
const programs = { 'tarvelin': 'TARVELIN — roots of polynomials' };
for (const line of readFileSync(join(web, '..', 'units.txt'), 'utf8').split('\n')) {
  if (line === '' || line.startsWith('#')) continue;
  const fields = line.split('|');
  programs[fields[1]] = `${fields[1].toUpperCase()} — ${fields[6]}`;
}
const surrounds = Object.fromEntries(readFileSync(join(web, 'first-screens', 'surrounds.txt'), 'utf8').split('\n')
  .filter((line) => /^[a-z]/.test(line)).map((line) => line.split(' ')));

// A program's first screen as the page draws it at once, without decoding a picture: its
// colours, and its pixels in runs of a byte each, the colour's number above four bits of the
// run's length less one; with the colour around it.
function firstScreen(program) {
  const { rgb } = readPng(join(web, 'first-screens', `${program}.png`));
  const colours = [], runs = [];
  let colour = -1, length = 0;
  const endRun = () => {
    for (; length > 0; length -= 16) runs.push(colour << 4 | (Math.min(length, 16) - 1));
    length = 0;
  };
  for (let at = 0; at < rgb.length; at += 3) {
    const pixel = [rgb[at], rgb[at + 1], rgb[at + 2]];
    let number = colours.findIndex((known) => known.every((part, which) => part === pixel[which]));
    if (number < 0) number = colours.push(pixel) - 1;
    if (number > 15) throw new Error(`the first screen of ${program} has more than 16 colours`);
    if (number !== colour) endRun();
    colour = number;
    ++length;
  }
  endRun();
  if (surrounds[program] === undefined) throw new Error(`surrounds.txt has no colour for ${program}`);
  return { colours, runs: Buffer.from(runs).toString('base64'), surround: surrounds[program] };
}
// Loaded by the pages when they need them; the one file carries them packed.
const loadedScripts = ['tarvelin-units.js', 'picture-encoder.js', 'omggif.js'];
const packedFiles = ['tarvelin-units.wasm', 'picture-encoder.wasm', 'picture-encoder.js', 'omggif.js'];

// Minified as a script of a page: its own top-level names are the page's, and stay; the
// licence of a library stays with it.
async function minified(code, what) {
  const licence = code.match(/^(\/\/.*\n)*/)[0];
  const result = await minify(code, { compress: true, mangle: true, format: { comments: 'some' } });
  if (/<\/script/i.test(result.code)) throw new Error(`${what} would end its <script> element`);
  return licence + result.code;
}

// The style's comments are for the one who reads web/page.html, not for the download.
const withoutStyleComments = (html) =>
  html.replace(/<style>[\s\S]*?<\/style>/g, (style) => style.replace(/[ \t]*\/\*[\s\S]*?\*\/\n?/g, ''));

async function withScriptsMinified(html) {
  const parts = withoutStyleComments(html).split(/(<script>[\s\S]*?<\/script>)/);
  for (let at = 1; at < parts.length; at += 2) {
    parts[at] = `<script>${await minified(parts[at].slice('<script>'.length, -'</script>'.length), 'page script')}</script>`;
  }
  return parts.join('');
}

// The placeholders of page.html: quoted ones stand in a script and take an expression,
// the others stand in the page's text.
function filledIn(template, expressions, texts) {
  const filled = template
    .replace(/'@([A-Z_]+)@'/g, (whole, name) => expressions[name] ?? whole)
    .replace(/@([A-Z_]+)@/g, (whole, name) => texts[name] ?? whole);
  const left = filled.match(/@[A-Z_]+@/);
  if (left) throw new Error(`page.html: ${left[0]} is not filled in`);
  return filled;
}

const quoted = (text) => JSON.stringify(text);
const template = readFileSync(join(web, 'page.html'), 'utf8');
const sitePath = (name) => join(site, name);

for (const name of loadedScripts) {
  writeFileSync(sitePath(name), await minified(readFileSync(sitePath(name), 'utf8'), name));
}

for (const [program, title] of Object.entries(programs)) {
  const page = filledIn(template,
                        { PROGRAM: quoted(program), PAGE: quoted(`${program}.html`), FIRST_SCREEN: quoted(firstScreen(program)) },
                        { PROGRAM: program, PAGE: `${program}.html`, TITLE: title });
  writeFileSync(sitePath(`${program}.html`), await withScriptsMinified(page));
}

// The one file: the package menu's page, which web/one_file.js makes the page of the program
// its address names.
const packed = Object.fromEntries(packedFiles.map((name) => [name, gzipSync(readFileSync(sitePath(name)), { level: 9 }).toString('base64')]));
const table = Object.fromEntries(Object.entries(programs).map(([program, title]) =>
  [program, { title, firstScreen: firstScreen(program) }]));
const packer = readFileSync(join(web, 'one_file.js'), 'utf8')
  .replace('PROGRAMS', () => JSON.stringify(table)).replace('PACKED', () => JSON.stringify(packed));
let one = filledIn(template,
                   { PROGRAM: 'packedSite.program', PAGE: "(packedSite.program + '.html')", FIRST_SCREEN: 'packedSite.firstScreen' },
                   { PROGRAM: 'tarvelin', PAGE: '?program=tarvelin', TITLE: programs.tarvelin });
one = await withScriptsMinified(one);
const icon = `data:image/png;base64,${readFileSync(sitePath('icon-192.png')).toString('base64')}`;
const moduleScript = readFileSync(sitePath('tarvelin-units.js'), 'utf8');
const replacements = [
  [/<link rel="manifest"[^>]*>\n/, ''],
  ['href="icon-192.png"', `href="${icon}"`],
  ['href="tarvelin.html"', 'href="?program=tarvelin"'],
  ['<script>', `<script>${await minified(packer, 'one_file.js')}</script>\n<script>`],
  ['<script src="tarvelin-units.js" defer></script>', `<script>packedSite.fitPage()</script>\n<script>${moduleScript}</script>`],
];
for (const [from, to] of replacements) {
  if (!(typeof from === 'string' ? one.includes(from) : from.test(one))) throw new Error(`page.html has no ${from}`);
  one = one.replace(from, () => to);
}
writeFileSync(oneFile, one);
