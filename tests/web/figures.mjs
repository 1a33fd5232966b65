// Figures of the browser build in headless Chromium (not a test: nothing
// here passes or fails): navigation to the first title frame, the download
// size as gzip, and for the title, a story step, a battle played with drags
// and a result screen the frames shown per second, the game's updates per
// second, the GL passes per frame shown and the CPU the browser's processes
// used; and the longest waits from one frame to the next (the scene
// changes). The play is the play-through test's first route (route-1.script),
// held a while on a story step and on its first result so that both can be
// measured. Each device-pixel ratio given is measured in its own page of
// 640 x 480 CSS pixels (the canvas holds that many device pixels a CSS pixel,
// up to two), in one browser, one after the other.
//
// Usage: node figures.mjs SITE-DIR [RATIO...]   (default 1 2; prints JSON)
import {readFileSync, readdirSync} from 'node:fs';
import {launchChromium} from './chromium.mjs';
import {downloadGzipBytes} from './download.mjs';
import {serve} from '../../tools/web/serve.mjs';

const site = process.argv[2];
const ratios = process.argv.length > 3 ? process.argv.slice(3).map(Number) : [1, 2];
const figures = {};

figures.downloadGzipMB = +(downloadGzipBytes(site) / 1e6).toFixed(2);

// The route with two pauses: 600 frames on the first story step and on the
// first result (events after them come that much later).
const text = readFileSync(new URL('route-1.script', import.meta.url), 'utf8');
const seed = Number(/^# seed (\d+)/.exec(text)[1]);
const kHold = 600, storyStep = 110, result = 2180;
const events = text.split('\n').filter((l) => /^\d/.test(l)).map((l) => {
  const [f, ...rest] = l.split(' ');
  const frame = Number(f);
  return [frame + (frame >= storyStep ? kHold : 0) + (frame >= result ? kHold : 0), ...rest];
});
// Frame ranges measured (by the update count, past each scene's first moments).
const stretches = {
  title: [20, 100],
  storyStep: [storyStep + 120, storyStep + kHold - 10],
  battleWithDrags: [125 + kHold + 180, 2175 + kHold],
  result: [result + kHold + 30, result + 2 * kHold - 10],
};

// CPU seconds so far of the browser's own processes by kind (the page's
// renderer, the GPU process that runs the software WebGL, the rest), from
// /proc: every process descending from the browser's.
const kTick = 100;  // clock ticks a second (USER_HZ)
function cpuSeconds(rootPid) {
  const procs = new Map();
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const args = readFileSync(`/proc/${d}/cmdline`, 'utf8');
      const type = /--type=([a-z-]+)/.exec(args)?.[1] ?? 'browser';
      procs.set(Number(d), {ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]), type});
    } catch {
      // gone meanwhile
    }
  }
  const ours = (pid) => {
    for (let p = pid; p > 1; p = procs.get(p)?.ppid ?? 0) if (p === rootPid) return true;
    return false;
  };
  const out = {renderer: 0, gpu: 0, other: 0};
  for (const [pid, p] of procs) {
    if (!ours(pid)) continue;
    const kind = p.type === 'renderer' ? 'renderer' : p.type === 'gpu-process' ? 'gpu' : 'other';
    out[kind] += p.ticks / kTick;
  }
  return out;
}

const browser = await launchChromium();
// The figures of one page at `ratio` device pixels a CSS pixel.
async function measure(ratio) {
  const out = {};
  const server = await serve(site);
  const page = await browser.newPage();
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: ratio});
  // ?test: the game reports its frames to the page.
  await page.goto(`http://127.0.0.1:${server.address().port}/?test`, {waitUntil: 'load'});
  await page.evaluate((n, evs) => {
    Module.shionagiSeed = n;
    const canvas = Module.canvas;
    let next = 0, x = 0, y = 0;
    // When each frame began: a frame that loads a scene's tune decodes it.
    window.frameStarts = [];
    Module.shionagiBeforeFrame = (frame) => {
      window.frameStarts[frame] = performance.now();
      for (; next < evs.length && evs[next][0] <= frame; ++next) {
        const [, kind, a, b] = evs[next];
        if (kind === 'move') [x, y] = [Number(a), Number(b)];
        const type = {move: 'mousemove', down: 'mousedown', up: 'mouseup'}[kind];
        canvas.dispatchEvent(new MouseEvent(type, {clientX: x, clientY: y, button: 0,
                                                   buttons: kind === 'down' ? 1 : 0, bubbles: true}));
      }
    };
  }, seed, events);
  await page.click('#no');
  await page.waitForFunction(() => Module.shionagiFrames?.presented > 0, {polling: 50});
  out.firstTitleFrameMs = Math.round(await page.evaluate(() => Module.shionagiFrames.firstPresentedAt));
  out.canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
  // Samples of the counters, taken by the page at each frame callback.
  const samples = [];
  const end = stretches.result[1];
  while (true) {
    const f = await page.evaluate(() => ({...Module.shionagiFrames}));
    f.cpu = cpuSeconds(browser.process().pid);
    samples.push(f);
    if (f.updates >= end) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  for (const [name, [from, to]] of Object.entries(stretches)) {
    const a = samples.find((s) => s.updates >= from);
    const b = [...samples].reverse().find((s) => s.updates <= to);
    const seconds = (b.at - a.at) / 1000;
    const shown = b.presented - a.presented;
    out[name] = {
      fps: +(shown / seconds).toFixed(1),
      updatesPerSecond: +((b.updates - a.updates) / seconds).toFixed(1),
      glPassesPerShownFrame: shown ? +((b.glPasses - a.glPasses) / shown).toFixed(2) : 0,
      glPassesPerSecond: +((b.glPasses - a.glPasses) / seconds).toFixed(1),
      // Cores' worth of CPU each kind of the browser's processes used.
      cpu: Object.fromEntries(Object.keys(a.cpu).map((k) => [k, +((b.cpu[k] - a.cpu[k]) / seconds).toFixed(2)])),
    };
  }
  // The longest waits from one frame to the next, with the frame that took
  // them: the scene changes, where a scene loads its pictures and its tune.
  const starts = await page.evaluate(() => window.frameStarts);
  out.longestFrames = starts.flatMap((t, f) => (t && starts[f + 1] ? [[f, +(starts[f + 1] - t).toFixed(1)]] : []))
      .sort((a, b) => b[1] - a[1]).slice(0, 5).map(([frame, ms]) => ({frame, ms}));
  await page.close();
  server.close();
  return out;
}

try {
  for (const ratio of ratios) figures[`ratio${ratio}`] = await measure(ratio);
  const first = figures[`ratio${ratios[0]}`];
  for (const ratio of ratios.slice(1)) {
    // The battle's frames against the first ratio's.
    figures[`ratio${ratio}`].battleFpsShare =
        +(figures[`ratio${ratio}`].battleWithDrags.fps / first.battleWithDrags.fps).toFixed(2);
  }
} finally {
  await browser.close();
}
console.log(JSON.stringify(figures, null, 2));
