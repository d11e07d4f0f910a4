// Finishes a web build in DIR: names the build after its files' contents in the service worker,
// lists the ones the page loads for it to keep, and writes the web app manifest with the palette's colours.
//
//   node stamp.mjs DIR PALETTE_H FIRST_TITLE_JSON
//
// FIRST_TITLE_JSON is the first title's tap targets (skrumble --capture first_title --buttons): the
// page puts its stand-in PLAY where the picture shows it.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [dir, paletteFile, firstTitleFile] = process.argv.slice(2);
const here = path.dirname(new URL(import.meta.url).pathname);

// The screens' background, as the game paints it.
const palette = fs.readFileSync(paletteFile, 'utf8');
const bg = /\bBG = hex\(0x([0-9a-f]{6})\)/i.exec(palette);
if (!bg) throw new Error(`no BG colour in ${paletteFile}`);
const colour = `#${bg[1].toLowerCase()}`;

const ICONS = [
  { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
  { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
  { src: 'icon-maskable-192.png', sizes: '192x192', type: 'image/png', purpose: 'maskable' },
  { src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
];
const manifest = {
  name: 'Aisle Zindle Skrumble',
  short_name: 'Skrumble',
  description: 'A toddler loose in a supermarket aisle. Wreck it before Mum looks up.',
  id: './',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  theme_color: colour,
  background_color: colour,
  icons: ICONS,
};
fs.writeFileSync(path.join(dir, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

// PLAY on the first title, as a box in percent of the picture.
const first = JSON.parse(fs.readFileSync(firstTitleFile, 'utf8'));
const play = first.buttons.find((b) => b.id === 'play');
if (!play) throw new Error(`no PLAY on the first title in ${firstTitleFile}`);
const [vw, vh] = first.view;
const pct = (v, of) => `${((100 * v) / of).toFixed(3)}%`;
const playBox = `left:${pct(play.r[0], vw)};top:${pct(play.r[1], vh)};width:${pct(play.r[2], vw)};height:${pct(play.r[3], vh)}`;

const page = path.join(dir, 'index.html');
fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replaceAll('@THEME@', colour).replaceAll('@FIRST_PLAY@', playBox));

// Every file of the build names it; compressed copies are the server's business, not the worker's.
const all = fs.readdirSync(dir)
  .filter((f) => !f.startsWith('.') && f !== 'sw.js' && !/\.(gz|br)$/.test(f) && fs.statSync(path.join(dir, f)).isFile())
  .sort();
const hash = crypto.createHash('sha256');
for (const f of all) hash.update(f).update('\0').update(fs.readFileSync(path.join(dir, f)));
const build = hash.digest('hex').slice(0, 16);
// The worker keeps what the page loads. The launcher's icons are taken once, when the game is
// installed; keeping them too would cost a phone's first visit a fifth of a megabyte more.
const pageText = fs.readFileSync(page, 'utf8');
const files = all.filter((f) => !f.endsWith('.png') || pageText.includes(`"${f}"`));
const sw = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
  .replace('@BUILD@', build)
  .replace('@FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(dir, 'sw.js'), sw);
console.log(`web: build ${build}, ${files.length} of its ${all.length} files kept for offline play`);
