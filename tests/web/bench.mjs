// The web build's costs on a phone's budget, in the system's headless Chromium: the page's bench
// (?bench&seed=N, one seeded autopilot round) plain and with the CPU slowed 4x as a mid-range
// phone's, each beside the desktop's --bench of the same seed; then a first visit with the CPU
// slowed and a slow mobile network, timed to the first drawn title, with the bytes it was sent.
//
//   node bench.mjs WEB_DIR SEED DESKTOP_BENCH_JSON
//
// Prints a table and, last, one JSON line with every figure.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

import { serve } from './serve.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const seed = Number(process.argv[3] || 1);
// The desktop run's lines: its round, then its bench.
const lines = fs.readFileSync(process.argv[4], 'utf8').split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
const desktop = lines.find((j) => j.event === 'bench');
desktop.chaos = lines.find((j) => j.event === 'round').total;
// 360 x 640 CSS pixels at twice the density: the desktop bench's 720 x 1280 view, pixel for pixel.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const UA = 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile Safari/537.36';
const CPU_SLOWDOWN = 4;
// DevTools' and Lighthouse's "Slow 4G": 562.5 ms round trips, 1.44 Mbit/s down, 675 kbit/s up.
const SLOW_MOBILE = PredefinedNetworkConditions['Slow 4G'];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const GOALS = { ratio: 2, busiestMs: 8, playableMs: 2500, bytes: 600 * 1000 };

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skrumble-bench-'));
// Compressed as a real server sends the build; cross-origin isolated so the page's clock counts
// microseconds (Chromium coarsens it to a tenth of a millisecond otherwise).
const { server, port, tally } = await serve(webDir, 0, { compress: true, isolate: true });
const args = ['--disable-gpu', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--mute-audio',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir: profile,
});

// A page in a context of its own: no worker, cache or save from another run.
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.error(`page: ${m.text()}`); });
  await page.emulate({ viewport: PHONE, userAgent: UA });
  return { context, page, cdp: await page.createCDPSession() };
}

async function benchRound(slowdown) {
  const { context, page, cdp } = await freshPage();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  const t0 = Date.now();
  await page.goto(`http://127.0.0.1:${port}/?bench&seed=${seed}`);
  // How much the setting really slows this machine's page: a fixed loop, before the game starts.
  const loop_ms = await page.evaluate(() => {
    const t = performance.now();
    let x = 1;
    for (let i = 0; i < 3e7; ++i) x = (Math.imul(x, 1103515245) + 12345) | 0;
    return performance.now() - t + (x & 0);
  });
  // A round of some two minutes at the display's rate; a stuck one gives up.
  let result = null, last = null, still = Date.now(), told = Date.now();
  while (!result) {
    await sleep(2000);
    const now = await page.evaluate(() => {
      const s = window.skrumble && window.skrumble.state();
      return s && { bench: window.skrumble.bench(), screen: s.game.screen, at: s.game.elapsed };
    });
    if (!now) continue;
    result = now.bench;
    if (Date.now() - told > 30000) {
      told = Date.now();
      console.error(`  bench ${slowdown}x: ${now.screen} at ${now.at.toFixed(1)} s of play after ${((told - t0) / 1000).toFixed(0)} s`);
    }
    if (last && now.screen === last.screen && now.at === last.at) {
      if (Date.now() - still > 60000) throw new Error(`the bench stands still on ${now.screen} at ${now.at} s`);
    } else {
      still = Date.now();
    }
    last = now;
  }
  result.wall_s = (Date.now() - t0) / 1000;
  result.loop_ms = loop_ms;
  result.isolated = await page.evaluate(() => self.crossOriginIsolated);
  await context.close();
  return result;
}

async function firstVisit() {
  const { context, page, cdp } = await freshPage();
  await page.emulateNetworkConditions(SLOW_MOBILE);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  tally.bytes = 0;
  tally.files = {};
  await page.goto(`http://127.0.0.1:${port}/`);
  // The page's own clock starts with the navigation. PLAY can be tapped once the first title's
  // picture has loaded, or the game's own title has drawn, whichever comes first.
  const playableAt = await page.waitForFunction(
    () => document.body && document.body.dataset.playable === '1' && performance.now(),
    { timeout: 60000, polling: 'mutation' });
  const playableMs = await playableAt.jsonValue();
  const toPlayable = tally.bytes;
  const filesToPlayable = { ...tally.files };
  // The mutation that marks the game ready comes with the end of its first drawn frame.
  const at = await page.waitForFunction(
    () => document.body && document.body.dataset.ready === '1' && window.skrumble.screen() === 'title' && performance.now(),
    { timeout: 60000, polling: 'mutation' });
  const titleMs = await at.jsonValue();
  const toTitle = tally.bytes;
  // Then the worker keeps its copy of the build for offline play.
  await page.waitForFunction(async () => {
    const keys = await caches.keys();
    return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length > 0 && !!navigator.serviceWorker.controller;
  }, { timeout: 120000, polling: 500 });
  await new Promise((r) => setTimeout(r, 1000));
  const files = { ...tally.files };
  await context.close();
  return { playable_ms: playableMs, bytes_to_playable: toPlayable, files_to_playable: filesToPlayable,
    title_ms: titleMs, bytes_to_title: toTitle, bytes_with_offline_copy: tally.bytes, files };
}

function perFrame(j) {
  return j.update_us.mean + j.draw_us.mean;
}

let out;
try {
  const plain = await benchRound(1);
  // BENCH_PLAIN=1: the plain round alone, to set two builds side by side quickly.
  if (process.env.BENCH_PLAIN) {
    console.log(JSON.stringify({ event: 'web_bench_plain', loadavg: os.loadavg(), desktop_per_frame_us: perFrame(desktop),
      browser_per_frame_us: perFrame(plain), ratio: perFrame(plain) / perFrame(desktop), update_us: plain.update_us.mean,
      draw_us: plain.draw_us.mean }));
    process.exit(0);
  }
  const slowed = await benchRound(CPU_SLOWDOWN);
  const load = await firstVisit();
  const d = perFrame(desktop);
  const row = (label, j) => {
    const ratio = perFrame(j) / d;
    console.log(`${label.padEnd(22)} frames ${String(j.frames).padStart(5)}  update ${j.update_us.mean.toFixed(0).padStart(5)} us` +
      `  draw ${j.draw_us.mean.toFixed(0).padStart(5)} us  per frame ${perFrame(j).toFixed(0).padStart(5)} us` +
      `  x${ratio.toFixed(2)} desktop  busiest second ${(j.busiest_second.update_draw_p99_us / 1000).toFixed(2)} ms` +
      ` (at ${j.busiest_second.elapsed} s)  chaos ${j.chaos}` + (j.submit_us ? `  WebGL ${j.submit_us.mean.toFixed(0)} us` : ''));
    return ratio;
  };
  console.log(`seed ${seed}, view 720x1280; browser clock ${plain.isolated ? 'isolated (5 us steps)' : 'coarse (100 us steps)'}; ` +
    `machine load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
  row('desktop --bench', desktop);
  const plainRatio = row('browser', plain);
  const slowRatio = row(`browser, CPU ${CPU_SLOWDOWN}x slower`, slowed);
  console.log(`the ${CPU_SLOWDOWN}x setting made a fixed loop ${(slowed.loop_ms / plain.loop_ms).toFixed(1)}x slower ` +
    `(${plain.loop_ms.toFixed(0)} -> ${slowed.loop_ms.toFixed(0)} ms), the round's frames ${(perFrame(slowed) / perFrame(plain)).toFixed(1)}x`);
  const kb = (n) => `${(n / 1000).toFixed(1)} kB`;
  const perFile = (files) => Object.entries(files).map(([f, n]) => `${f} ${kb(n)}`).join(', ');
  console.log(`first visit, CPU ${CPU_SLOWDOWN}x slower, Slow 4G: PLAY tappable at ${load.playable_ms.toFixed(0)} ms ` +
    `after ${kb(load.bytes_to_playable)} (${perFile(load.files_to_playable)})`);
  console.log(`  the game's own title drawn at ${load.title_ms.toFixed(0)} ms; ${kb(load.bytes_to_title)} sent to it, ` +
    `${kb(load.bytes_with_offline_copy)} with the worker's offline copy`);
  console.log(`  sent per file: ${perFile(load.files)}`);
  const goal = (ok, what) => console.log(`${ok ? 'met   ' : 'MISSED'} ${what}`);
  goal(plainRatio <= GOALS.ratio, `browser per frame within ${GOALS.ratio}x the desktop's (x${plainRatio.toFixed(2)})`);
  goal(slowed.busiest_second.update_draw_p99_us < GOALS.busiestMs * 1000,
    `slowed busiest second under ${GOALS.busiestMs} ms (${(slowed.busiest_second.update_draw_p99_us / 1000).toFixed(2)} ms)`);
  goal(load.playable_ms < GOALS.playableMs,
    `PLAY tappable within ${GOALS.playableMs / 1000} s, CPU slowed, Slow 4G (${(load.playable_ms / 1000).toFixed(2)} s)`);
  goal(load.bytes_with_offline_copy < GOALS.bytes,
    `under ${GOALS.bytes / 1000} kB sent, offline copy included (${(load.bytes_with_offline_copy / 1000).toFixed(1)} kB)`);
  out = { event: 'web_bench', seed, loadavg: os.loadavg(), cores: os.cpus().length, desktop_per_frame_us: d, browser: plain, browser_slowed: slowed,
    ratio: plainRatio, ratio_slowed: slowRatio, load };
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(JSON.stringify(out));
