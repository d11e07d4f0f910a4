// The web build in the system's headless Chromium, held like a phone: the page is installable, the
// title draws and lays out like the desktop capture, and after the first visit the network goes
// away: a reload still starts the game, PLAY! leads into a round with its first click heard and
// the screen kept awake, the browser's back pauses and resumes, a touch drag moves the toddler,
// SHARE hands over the receipt picture, and the progress of the finished round survives a reload.
// Back online, a new build takes over on the second visit, whole; back from the title leaves.
// Throughout, the browser reports a notch and a home indicator: every screen's tap targets stay
// clear of them, in play the page asks to stay upright, and turned on its side it shows the game
// upright in the middle beside a note to turn the phone.
//
//   node web_test.mjs WEB_DIR [SKRUMBLE_BINARY [SKRUMBLE_BOARD_BINARY]]
//
// With the desktop binary the title is also compared with `skrumble --capture title`. With the
// desktop service too, the page comes from it, and a daily played in the page is posted to it with
// its replay: the service must accept it, and the desktop build must play the replay back to the
// page's total and set-up, which must be the one `skrumble --dump-store` gives for that day.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { brightnessGrid, decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const desktop = process.argv[3] ? path.resolve(process.argv[3]) : '';
const boardBinary = process.argv[4] ? path.resolve(process.argv[4]) : '';
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The phone's notch and home indicator, in CSS pixels, as the browser reports them to the page.
const SAFE = { top: 47, right: 0, bottom: 34, left: 0 };
// With WEB_SHOTS=DIR the screens checked against the safe area are saved there as pictures.
const shots = process.env.WEB_SHOTS ? path.resolve(process.env.WEB_SHOTS) : '';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

async function state(page) {
  return page.evaluate(() => (window.skrumble ? window.skrumble.state() : null));
}

async function waitScreen(page, name, timeout = 15000) {
  try {
    await page.waitForFunction((n) => window.skrumble && window.skrumble.screen() === n, { timeout, polling: 50 }, name);
  } catch (e) {
    const at = await page.evaluate(() => ({
      url: location.href, ready: document.body.dataset.ready, screen: window.skrumble ? window.skrumble.screen() : null,
      loading: (document.getElementById('loading') || {}).textContent, controlled: !!navigator.serviceWorker.controller,
    })).catch((x) => String(x));
    console.log(`  waiting for ${name}: ${JSON.stringify(at)}`);
    throw e;
  }
}

// The centre of a tap target in CSS pixels.
function centre(s, id) {
  const b = s.game.buttons.find((x) => x.id === id);
  if (!b) throw new Error(`no button ${id} on ${s.game.screen}`);
  const v = s.view;
  return { x: v.left + (b.r[0] + b.r[2] / 2) * v.css_per_unit, y: v.top + (b.r[1] + b.r[3] / 2) * v.css_per_unit };
}

// Every tap target of the screen showing lies inside the safe area; with WEB_SHOTS, a picture.
async function safeAreaKept(page, label) {
  const s = await state(page);
  const v = s.view, vp = page.viewport();
  const out = s.game.buttons.filter((b) => {
    const x0 = v.left + b.r[0] * v.css_per_unit, y0 = v.top + b.r[1] * v.css_per_unit;
    const x1 = x0 + b.r[2] * v.css_per_unit, y1 = y0 + b.r[3] * v.css_per_unit;
    return x0 < SAFE.left - 0.5 || y0 < SAFE.top - 0.5 || x1 > vp.width - SAFE.right + 0.5 || y1 > vp.height - SAFE.bottom + 0.5;
  });
  check(s.game.buttons.length > 0 && out.length === 0,
    `${label}: all ${s.game.buttons.length} tap targets inside the safe area` +
    (out.length ? ` (outside: ${out.map((b) => `${b.id} ${b.r.map((n) => Math.round(n))}`)})` : ''));
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    fs.writeFileSync(path.join(shots, `safe-${label.replace(/\W+/g, '-')}.png`), await page.screenshot({ type: 'png' }));
  }
}

async function tap(page, id) {
  const at = centre(await state(page), id);
  await page.touchscreen.tap(at.x, at.y);
}

// Cells of a coarse grid whose brightness agrees between two pictures of the same view.
function layoutAgreement(a, b) {
  const cols = 18, rows = Math.round((18 * a.height) / a.width);
  const ga = brightnessGrid(a, cols, rows), gb = brightnessGrid(b, cols, rows);
  let same = 0;
  for (let i = 0; i < ga.length; ++i) if (Math.abs(ga[i] - gb[i]) < 24) same += 1;
  return same / ga.length;
}

function pixel(img, x, y) {
  const o = (Math.round(y) * img.width + Math.round(x)) * 4;
  return [img.px[o], img.px[o + 1], img.px[o + 2]];
}

// Plays the round on screen to its end: runs at Mum, screaming, until she has seen enough, with
// the touch stick held at c. Returns the state on the screen the round ends on.
async function playRound(page, c, viaPad = false) {
  const roundStart = Date.now();
  let told = 0, stuckSince = Date.now(), lastElapsed = -1;
  let s = await state(page);
  let holding = false;
  const stick = (x, y, south = false) => page.evaluate((ax, ay, b) => window.__pad.push(ax, ay, b), x, y, south);
  let sawPad = false, south = false;
  const release = async () => {
    if (holding) await (viaPad ? stick(0, 0) : page.touchscreen.touchEnd());
    holding = false;
  };
  while (s.game.screen === 'play' || s.game.screen === 'paused') {
    // At 20 frames a second or more the game keeps real time; a slow machine gets room.
    if (Date.now() - roundStart > 400000) break;
    const offer = s.game.buttons.find((b) => b.id.startsWith('boost:'));
    if (s.game.elapsed !== lastElapsed) {
      lastElapsed = s.game.elapsed;
      stuckSince = Date.now();
    } else if (Date.now() - stuckSince > 20000) {
      console.log(`  the round stands still at ${s.game.elapsed} s with buttons ${s.game.buttons.map((b) => b.id)}`);
      break;
    }
    if (s.game.screen === 'paused') {
      await release();
      await tap(page, 'resume');
    } else if (offer) {
      // A combo milestone offers boosts and waits for a pick.
      await release();
      await tap(page, offer.id);
    } else {
      const [tx, ty] = s.game.toddler, [mx, my] = s.game.mum;
      // Down the middle of the aisle, clear of the shelves and their spills, to just beside her.
      const gx = Math.min(Math.max(mx, 300), 420), gy = my + (ty > my ? 110 : -110);
      let dx = gx - tx, dy = gy - ty;
      // There, circle round her so there is always movement for her to see.
      if (Math.hypot(dx, dy) < 60) [dx, dy] = [-(my - ty), mx - tx];
      const n = Math.max(Math.hypot(dx, dy), 1);
      if (viaPad) {
        // South screams: pressed one turn, let go the next.
        south = !south;
        await stick(dx / n, dy / n, south);
        holding = true;
      } else {
        if (!holding) {
          await page.touchscreen.touchStart(c.x, c.y);
          holding = true;
        }
        await page.touchscreen.touchMove(c.x + (50 * dx) / n, c.y + (50 * dy) / n);
      }
      if (!viaPad) await page.keyboard.press('Space');
    }
    await sleep(100);
    s = await state(page);
    sawPad = sawPad || s.game.hands === 'pad';
    if (Date.now() - told > 10000) {
      told = Date.now();
      const g = s.game;
      console.log(`  ${g.screen} at ${g.elapsed} s: mum ${g.mum_state}, suspicion ${g.suspicion}, strikes ${g.strikes}`);
    }
  }
  await release();
  await waitScreen(page, 'results', 10000).catch(() => {});
  s = await state(page);
  s.sawPad = sawPad;
  console.log(`round finished on "${s.game.screen}" after ${((Date.now() - roundStart) / 1000).toFixed(1)} s`);
  return s;
}

// The desktop service serving root too, on loopback (port 0 picks a free one); resolves with a
// handle whose close() waits for it to go, and its port.
function startBoard(dir, root, listenPort) {
  const child = spawn(boardBinary, ['--listen', `127.0.0.1:${listenPort}`, '--web', root, '--db', path.join(dir, 'board.db'),
    '--rate-limit-reads', '0', '--rate-limit-writes', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const gone = new Promise((r) => child.on('exit', r));
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/"port":(\d+)/);
      if (m) resolve({ close: () => { child.kill(); return gone; }, port: Number(m[1]) });
    });
    child.on('exit', (code) => reject(new Error(`skrumble-board exited (${code}) before it listened`)));
  });
}

// A daily in the page, the board turned on after it so its score goes out with the replay; then the
// service's verdict, and the desktop build's playback of what the service kept.
async function dailyOnBoard(page, c) {
  await tap(page, 'daily');
  await page.waitForFunction(() => ['intro', 'play'].includes(window.skrumble.screen()), { timeout: 15000, polling: 50 });
  if ((await state(page)).game.screen === 'intro') await tap(page, 'go');
  await waitScreen(page, 'play');
  // Steered by a gamepad's stick: the service, the desktop and the page's own ghost round must all
  // play a pad's round back (the tutorial and the desktop's run are touch).
  const s = await playRound(page, c, true);
  const g = s.game;
  check(s.game.screen === 'results' && g.mode === 'daily' && g.total > 0 && s.sawPad,
    `the daily of ${g.daily_date}, played with a pad, finishes on the results screen (total ${g.total}, set-up ${g.setup}, pad seen ${s.sawPad})`);
  const dump = spawnSync(desktop, ['--dump-store', '--mode', 'daily', '--date', g.daily_date, '--data-dir',
    path.join(boardDir, 'dump')], { encoding: 'utf8' });
  const want = dump.status === 0 ? JSON.parse(dump.stdout.trim().split('\n').pop()).setup : '?';
  check(g.setup === want, `the page's daily set-up is the desktop's for that day (${g.setup}, desktop ${want})`);

  await tap(page, 'board');
  await waitScreen(page, 'board');
  await tap(page, 'lb_on');
  const api = `http://127.0.0.1:${port}/api`;
  const boardUrl = `${api}/scores?game=aisle-zindle-skrumble&board=daily:${g.daily_date}&limit=10`;
  let board = null;
  // A sanitizer build of the service takes seconds to play a round back.
  for (let i = 0; i < 120 && !(board && board.total > 0); ++i) {
    await sleep(500);
    board = await (await fetch(boardUrl)).json();
  }
  check(board && board.total === 1 && board.top[0].score === g.total,
    `the service played the page's replay back and took its score (${JSON.stringify(board)})`);

  const kept = await fetch(`${api}/replays?game=aisle-zindle-skrumble&board=daily:${g.daily_date}&row=1`);
  const replay = kept.status === 200 ? Buffer.from((await kept.json()).replay, 'base64') : Buffer.alloc(0);
  console.log(`the page's replay: ${replay.length} B`);
  const file = path.join(boardDir, 'page.skr');
  fs.writeFileSync(file, replay);
  const played = spawnSync(desktop, ['--replay', file, '--headless'], { encoding: 'utf8' });
  const line = played.status === 0 ? JSON.parse(played.stdout.trim().split('\n').pop()) : {};
  check(line.total === g.total && line.setup === g.setup && line.mode === 'daily',
    `the desktop plays the page's replay back to its total and set-up (${line.total}, ${line.setup})`);

  // The board again, now holding the run: its row plays the run back as a ghost round.
  await tap(page, 'board_back');
  await waitScreen(page, 'results');
  await tap(page, 'board');
  await page.waitForFunction(() => window.skrumble.state().game.buttons.some((b) => b.id === 'watch:1'),
    { timeout: 20000, polling: 100 }).catch(() => {});
  await tap(page, 'watch:1');
  const watched = await waitScreen(page, 'ghost', 20000).then(() => true, () => false);
  check(watched, 'tapping the top row plays its run as a ghost round');
  if (watched) {
    await waitScreen(page, 'board', 400000).catch(() => {});
    const after = (await state(page)).game;
    check(after.screen === 'board' && after.board_status.includes(`run came to`),
      `the ghost round plays to its end and goes back to the board ("${after.board_status}")`);
  }

  // A run posted from the desktop is kept deflated; the page, which has no zlib, still plays it.
  const home = path.join(boardDir, 'desk');
  const run = (args) => spawnSync(desktop, ['--headless', '--autopilot', '--fps', '20', '--data-dir', home,
    '--api', `http://127.0.0.1:${port}`, ...args], { encoding: 'utf8' });
  run(['--seed', '4']);
  const desk = run(['--seed', '9', '--online', '--mode', 'daily', '--date', g.daily_date]);
  const deskRound = (desk.stdout || '').split('\n').filter((l) => l.includes('"event":"round"')).pop();
  const deskTotal = deskRound ? JSON.parse(deskRound).total : -1;
  board = await (await fetch(boardUrl)).json();
  const deskRow = board.top.findIndex((r) => r.score === deskTotal && !r.you) + 1;
  check(deskRow > 0, `the desktop's daily is on the board beside the page's (${JSON.stringify(board.top)})`);
  if (deskRow > 0) {
    await tap(page, 'board_back');
    await waitScreen(page, 'results');
    await tap(page, 'board');
    await page.waitForFunction((id) => window.skrumble.state().game.buttons.some((b) => b.id === id),
      { timeout: 20000, polling: 100 }, `watch:${deskRow}`).catch(() => {});
    await tap(page, `watch:${deskRow}`);
    const seen = await waitScreen(page, 'ghost', 20000).then(() => true, () => false);
    const then = (await state(page)).game;
    check(seen, `the page plays the desktop's deflated run as a ghost round ("${then.board_status}")`);
    if (seen) {
      await waitScreen(page, 'board', 400000).catch(() => {});
      const end = (await state(page)).game;
      check(end.board_status.includes(`run came to ${deskTotal.toLocaleString('en-US')}.`),
        `the desktop's run plays to its posted total in the page ("${end.board_status}")`);
    }
  }
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skrumble-chromium-'));
// A copy of the build, so a newer one can be put in its place later.
const site = path.join(profile, 'site');
fs.cpSync(webDir, site, { recursive: true });
// With the desktop service the page comes from it, and the network goes by stopping it; otherwise
// from the test's own server, whose gate drops every connection.
const boardDir = fs.mkdtempSync(path.join(os.tmpdir(), 'skrumble-board-'));
let { server, port, gate } = boardBinary ? await startBoard(boardDir, site, 0).then((b) => ({ server: b, port: b.port }))
  : await serve(site);
async function network(on) {
  if (gate) gate.down = !on;
  else if (on) server = await startBoard(boardDir, site, port);
  else await server.close();
}
// Sound only after a gesture, as on a phone.
const args = ['--disable-gpu', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--mute-audio',
  '--autoplay-policy=user-gesture-required'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir: profile,
});
try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.location().url.endsWith('/favicon.ico')) console.log(`page: ${m.text()} (${m.location().url})`);
  });
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile Safari/537.36' });
  // A gamepad with the standard mapping whose stick the test pushes (the Gamepad API as the page reads it).
  await page.evaluateOnNewDocument(() => {
    const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    window.__pad = {
      push: (x, y, south) => {
        pad.axes[0] = x;
        pad.axes[1] = y;
        pad.buttons[0] = { pressed: south, touched: south, value: south ? 1 : 0 };
        pad.timestamp = performance.now();
      },
    };
    Object.defineProperty(navigator, 'getGamepads', { value: () => [pad] });
  });
  // A share sheet that keeps what it was handed; __noShare makes the page fall back to a download.
  await page.evaluateOnNewDocument(() => {
    window.__shared = [];
    // Records what the page asks of the screen's orientation; headless Chromium refuses, as a tab does.
    window.__locks = [];
    if (screen.orientation) {
      screen.orientation.lock = (o) => { window.__locks.push(o); return Promise.reject(new DOMException('no', 'NotSupportedError')); };
    }
    Object.defineProperty(navigator, 'canShare', { value: (d) => !window.__noShare && !!(d && d.files) });
    Object.defineProperty(navigator, 'share', {
      value: async (d) => {
        const f = d.files[0], b = new Uint8Array(await f.arrayBuffer());
        let bin = '';
        for (let i = 0; i < b.length; i += 0x8000) bin += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
        window.__shared.push({ name: f.name, type: f.type, text: d.text, png: btoa(bin) });
      },
    });
  });
  const downloads = path.join(profile, 'downloads');
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  // A notch at the top and a home indicator at the bottom, as the browser reports them.
  const notch = () => cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: SAFE });
  await notch();

  // ---- the title draws ----
  const sizes = {};
  page.on('response', async (r) => {
    const name = path.basename(new URL(r.url()).pathname) || 'index.html';
    try { sizes[name] = (await r.buffer()).length; } catch { /* redirects carry no body */ }
  });
  const t0 = Date.now();
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => document.body.dataset.ready === '1' && window.skrumble.screen() === 'title',
    { timeout: 20000, polling: 20 });
  const loadMs = Date.now() - t0;
  console.log(`load to title: ${loadMs} ms; transfer: module ${sizes['skrumble.wasm']} B, script ${sizes['skrumble.js']} B, ` +
    `font ${sizes['PatrickHand-Regular.ttf']} B, page ${sizes['index.html']} B`);
  check(!(await page.$('#loading')), 'the loading line is gone once the title shows');
  await sleep(300);
  const shot = decodePng(await page.screenshot({ type: 'png' }));
  const title = await state(page);
  check(shot.width === 390 * 3 && shot.height === 844 * 3, `the canvas fills the phone at its pixel ratio (${shot.width}x${shot.height})`);
  const safeH = 844 - SAFE.top - SAFE.bottom;
  check(Math.abs(title.view.h - (720 * safeH) / 390) < 1 && Math.abs(title.view.top - SAFE.top) < 0.5,
    `the view grows to the tall safe area below the notch (vh ${title.view.h}, top ${title.view.top} px)`);
  await safeAreaKept(page, 'title');
  const play = centre(title, 'play');
  const px = pixel(shot, (play.x - 120) * 3, play.y * 3);
  check(px[2] > 200 && px[0] > 120 && px[1] < 200, `PLAY! is drawn where it is tapped (colour ${px})`);

  if (desktop) {
    const out = path.join(profile, 'title.png');
    const unit = 720 / 390, insets = [SAFE.top, SAFE.right, SAFE.bottom, SAFE.left].map((n) => Math.round(n * unit));
    const r = spawnSync(desktop, ['--capture', 'title', '--size', '720x1558', '--insets', insets.join(','), '--out', out],
      { stdio: 'inherit' });
    check(r.status === 0, `the desktop captures the title at 720x1558 with insets ${insets}`);
    if (r.status === 0) {
      const agree = layoutAgreement(shot, decodePng(fs.readFileSync(out)));
      check(agree > 0.85, `the title's layout matches the desktop capture (${(100 * agree).toFixed(1)}% of cells agree)`);
    }
  }

  // ---- a first visit: the title's picture takes PLAY before the game is in ----
  {
    const context = await browser.createBrowserContext();
    const early = await context.newPage();
    await early.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile Safari/537.36' });
    // The module is held back until PLAY has been tapped, as a slow network would.
    let release;
    const held = new Promise((r) => { release = r; });
    await early.setRequestInterception(true);
    early.on('request', async (req) => {
      if (req.url().endsWith('/skrumble.wasm')) await held;
      req.continue();
    });
    await early.goto(`http://127.0.0.1:${port}/`);
    await early.waitForFunction(() => document.body.dataset.playable === '1', { timeout: 20000, polling: 20 });
    check(await early.evaluate(() => !(window.skrumble && window.skrumble.state())),
      'a first visit shows PLAY to tap before the game has started');
    const box = await (await early.$('#first-play')).boundingBox();
    check(Math.abs(box.x + box.width / 2 - play.x) < 4 && box.width > 200,
      `the picture's PLAY sits where the game draws it (${box.x.toFixed(0)}+${box.width.toFixed(0)} vs centre ${play.x.toFixed(0)})`);
    await early.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    release();
    await early.waitForFunction((l) => window.skrumble && l.includes(window.skrumble.screen()),
      { timeout: 30000, polling: 50 }, ['aisles', 'intro', 'play']);
    check(!(await early.$('#first')), "a PLAY tapped on the picture is the game's PLAY once the game is in");
    await context.close();
  }

  // ---- installable, and kept for offline play ----
  const kept = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    const files = keys.length === 1 ? (await (await caches.open(keys[0])).keys()).length : 0;
    return { active: !!reg.active, keys, files };
  });
  const listed = JSON.parse(fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const FILES = (\[.*\]);/)[1]);
  check(kept.active && kept.keys.length === 1 && kept.files === listed.length,
    `the service worker keeps every file the page loads (${kept.files} of ${listed.length} files in ${kept.keys})`);
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, `the manifest parses (${JSON.stringify(manifest.errors)})`);
  const installable = await cdp.send('Page.getInstallabilityErrors');
  check(installable.installabilityErrors.length === 0,
    `Chromium finds the page installable (${JSON.stringify(installable.installabilityErrors)})`);
  const icons = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8')).icons;
  const sized = icons.map((i) => {
    const img = decodePng(fs.readFileSync(path.join(site, i.src)));
    return `${i.purpose}:${img.width}x${img.height}=${i.sizes}`;
  });
  check(['any', 'maskable'].every((p) => ['192x192', '512x512'].every((z) => sized.includes(`${p}:${z}=${z}`))),
    `icons at 192 and 512, plain and maskable, each the size it says (${sized})`);

  // ---- the network goes; the game still starts ----
  await network(false);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === '1' && window.skrumble.screen() === 'title',
    { timeout: 20000, polling: 50 });
  check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'offline, a reload starts the game from the worker');

  // ---- PLAY! starts a round ----
  // A first round is the tutorial, straight from PLAY! into play; later ones pick an aisle and
  // show the intro card first.
  const quiet = await page.evaluate(() => window.skrumble.sounds());
  await tap(page, 'play');
  await page.waitForFunction((n) => window.skrumble.sounds() > n, { timeout: 3000, polling: 20 }, quiet).catch(() => {});
  const heard = await page.evaluate(() => ({ n: window.skrumble.sounds(), audio: window.skrumble.audio() }));
  await page.waitForFunction(() => window.skrumble.audio() === 'running', { timeout: 3000 }).catch(() => {});
  check(heard.n > quiet && (await page.evaluate(() => window.skrumble.audio())) === 'running',
    `the first tap's click is started and the sound wakes (${heard.n - quiet} started while ${heard.audio})`);
  const into = ['aisles', 'intro', 'play'];
  await page.waitForFunction((l) => l.includes(window.skrumble.screen()), { timeout: 15000, polling: 50 }, into);
  if ((await state(page)).game.screen === 'aisles') {
    await tap(page, 'aisle:zindle');
    await waitScreen(page, 'intro');
  }
  if ((await state(page)).game.screen === 'intro') await tap(page, 'go');
  await waitScreen(page, 'play');
  check(true, 'tapping PLAY! starts a round');
  await safeAreaKept(page, 'in play');
  await page.waitForFunction(() => window.skrumble.upright() === 'refused', { timeout: 3000 }).catch(() => {});
  const upright = await page.evaluate(() => ({ locks: window.__locks, state: window.skrumble.upright() }));
  check(upright.locks.includes('portrait') && upright.state === 'refused',
    `in play the page asks to stay upright, and takes the refusal (${JSON.stringify(upright)})`);

  // ---- a phone's habits: the screen stays on in play; the back button pauses and resumes ----
  const awake = () => page.evaluate(() => window.skrumble.awake());
  await page.waitForFunction(() => window.skrumble.awake() === 'held', { timeout: 3000 }).catch(() => {});
  check((await awake()) === 'held', `the screen is kept awake in play (${await awake()})`);
  await page.evaluate(() => history.back());
  await waitScreen(page, 'paused', 5000).catch(() => {});
  await safeAreaKept(page, 'the pause card');
  await page.waitForFunction(() => window.skrumble.awake() === 'off', { timeout: 3000 }).catch(() => {});
  check((await state(page)).game.screen === 'paused' && (await awake()) === 'off',
    `back in a round pauses it and lets the screen sleep (${(await state(page)).game.screen}, ${await awake()})`);
  await page.evaluate(() => history.back());
  await waitScreen(page, 'play', 5000).catch(() => {});
  check((await state(page)).game.screen === 'play' && page.url().startsWith(`http://127.0.0.1:${port}/`),
    `back on the pause card resumes, and the page stays (${(await state(page)).game.screen})`);

  // ---- a touch drag moves the toddler ----
  const before = (await state(page)).game.toddler;
  const c = { x: 195, y: 560 };
  await page.touchscreen.touchStart(c.x, c.y);
  for (let i = 1; i <= 10; ++i) {
    await page.touchscreen.touchMove(c.x + 6 * i, c.y - 6 * i);
    await sleep(40);
  }
  await sleep(500);
  const after = (await state(page)).game.toddler;
  await page.touchscreen.touchEnd();
  const moved = Math.hypot(after[0] - before[0], after[1] - before[1]);
  check(moved > 40 && after[0] > before[0] && after[1] < before[1],
    `a drag up and right moves the toddler up and right (${before} -> ${after})`);

  // ---- finish the round: run at Mum, screaming, until she has seen enough ----
  // Pixels cost the software renderer dearly; one per CSS pixel keeps the frame rate up.
  await page.setViewport({ ...PHONE, deviceScaleFactor: 1 });
  await notch();
  let s = await playRound(page, c);
  check(s.game.screen === 'results' && s.game.rounds_played === 1, 'the round finishes on the results screen');
  await safeAreaKept(page, 'results');

  // ---- SHARE hands over the receipt, or downloads it where there is no share sheet ----
  await tap(page, 'share');
  await page.waitForFunction(() => window.__shared.length > 0, { timeout: 10000 }).catch(() => {});
  const shared = await page.evaluate(() => window.__shared[0] || null);
  if (shared) {
    const card = decodePng(Buffer.from(shared.png, 'base64'));
    const [r, g, b] = pixel(card, card.width / 2, card.height * 0.45);
    check(card.width === 1080 && shared.type === 'image/png' && shared.text.startsWith('Aisle Zindle Skrumble') &&
      r > 200 && g > 200 && b > 170,
      `SHARE hands the share sheet a ${card.width}x${card.height} receipt on paper (${[r, g, b]}) with the share text`);
  } else {
    check(false, 'SHARE hands the share sheet a picture');
  }
  await page.evaluate(() => { window.__noShare = true; });
  await tap(page, 'share');
  const saved = path.join(downloads, 'skrumble-receipt.png');
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await sleep(100);
  check(fs.existsSync(saved) && decodePng(fs.readFileSync(saved)).width === 1080,
    'without a share sheet the receipt is downloaded');

  // ---- the progress survives a reload ----
  await page.waitForFunction(() => window.skrumble.saves() > 0, { timeout: 10000 }).catch(() => {});
  const progress = { rounds: s.game.rounds_played, chaos: s.game.total_chaos };
  await page.evaluate(() => history.back());
  await waitScreen(page, 'title', 5000).catch(() => {});
  check((await state(page)).game.screen === 'title', 'back on the results leads to the title');
  await page.reload();
  // The title's buttons are there once its first frame has drawn, not when the game says "title".
  await page.waitForFunction(() => document.body.dataset.ready === '1' && window.skrumble.screen() === 'title' &&
    window.skrumble.state().game.buttons.some((b) => b.id === 'shop'), { timeout: 20000, polling: 50 });
  await tap(page, 'shop');
  await waitScreen(page, 'shop', 5000).catch(() => {});
  await safeAreaKept(page, 'shop');

  // ---- turned on its side: the game stands upright in the middle, with a note to turn ----
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, deviceScaleFactor: 1 });
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, right: SAFE.top, bottom: 21, left: SAFE.top } });
  await page.waitForFunction(() => window.skrumble.state().view.left > 100, { timeout: 5000, polling: 50 }).catch(() => {});
  const side = await page.evaluate(() => {
    const n = document.getElementById('turn');
    return { view: window.skrumble.state().view, note: getComputedStyle(n).display !== 'none' ? n.textContent : '' };
  });
  const gameW = 720 * side.view.css_per_unit;
  check(side.view.h >= 1280 && Math.abs(side.view.left + gameW / 2 - PHONE.height / 2) < 1 && side.note.startsWith('Turn'),
    `in a landscape window the game stands upright in the middle (${Math.round(gameW)} px wide at ${Math.round(side.view.left)}) ` +
    `beside the note "${side.note}"`);
  await page.setViewport({ ...PHONE, deviceScaleFactor: 1 });
  await notch();
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
    'upright again, the note goes');
  await page.evaluate(() => history.back());
  await waitScreen(page, 'title', 5000).catch(() => {});
  const again = (await state(page)).game;
  check(again.rounds_played === progress.rounds && again.total_chaos === progress.chaos && progress.rounds >= 1,
    `after a reload the progress is still there (${again.rounds_played} rounds, ${again.total_chaos} chaos)`);

  // ---- back online, a new build: kept on this visit, taking over whole on the next ----
  await network(true);
  await page.setOfflineMode(false);
  const swFile = path.join(site, 'sw.js'), pageFile = path.join(site, 'index.html');
  const oldBuild = fs.readFileSync(swFile, 'utf8').match(/const BUILD = '(\w+)'/)[1];
  fs.writeFileSync(swFile, fs.readFileSync(swFile, 'utf8').replace(oldBuild, 'next'));
  fs.writeFileSync(pageFile, fs.readFileSync(pageFile, 'utf8').replace('<head>', '<head><meta name="build" content="next">'));
  const newBuild = () => page.evaluate(() => !!document.querySelector('meta[name=build]'));
  await page.reload();
  await waitScreen(page, 'title', 20000);
  // The page looks for a new build once its title shows; asking again covers a check the browser put off.
  const waited = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    for (let i = 0; i < 20 && !reg.waiting; ++i) {
      await reg.update().catch(() => {});
      await new Promise((r) => setTimeout(r, 1000));
    }
    return !!reg.waiting;
  });
  check(waited, 'the new build is fetched and waits');
  check(!(await newBuild()), 'the visit that finds a new build plays on with the old one');
  await page.reload();
  await page.waitForFunction(() => !!document.querySelector('meta[name=build]') && document.body.dataset.ready === '1' &&
    window.skrumble.screen() === 'title', { timeout: 60000, polling: 50 }).catch(() => {});
  // The new worker drops the old cache as it activates, which may finish just after the page is up.
  const caches2 = await page.evaluate(async () => {
    for (let i = 0; i < 50; ++i) {
      const keys = await caches.keys();
      if (keys.length === 1) return keys;
      await new Promise((r) => setTimeout(r, 100));
    }
    return caches.keys();
  });
  check((await newBuild()) && caches2.length === 1 && caches2[0] === 'skrumble-next',
    `the next visit starts the new build, and only its cache is left (${caches2})`);
  const rounds = (await state(page)).game.rounds_played;
  check(rounds === progress.rounds, `the save outlives the new build (${rounds} rounds)`);

  // ---- a daily posted with its replay, checked by the service and watched back ----
  if (boardBinary && desktop) {
    await dailyOnBoard(page, c);
    await page.reload();
    await waitScreen(page, 'title', 20000);
  }

  // ---- back from the title leaves the game ----
  await page.keyboard.press('Shift');
  const here = page.url();
  await Promise.all([page.waitForNavigation({ timeout: 5000 }).catch(() => {}), page.evaluate(() => history.back())]);
  await sleep(300);
  check(page.url() !== here, `back on the title leaves the game (now at ${page.url()})`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(boardDir, { recursive: true, force: true });
}
console.log(failures === 0 ? 'web: all checks passed' : `web: ${failures} check(s) failed`);
process.exit(failures === 0 ? 0 : 1);
