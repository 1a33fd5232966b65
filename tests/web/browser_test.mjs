// The browser build in Debian's Chromium, headless, against the page served
// on 127.0.0.1: it loads cleanly, the page's question starts the title, the
// screens match the desktop renderer's pictures of the same frames, a mouse
// drag and a finger drag move the orbs as on the desktop, the game keeps 60
// updates a second, and a broken data file costs one console line.
//
// Usage: node browser_test.mjs SITE-DIR GAME-DIR WORK-DIR
//   GAME-DIR holds the desktop build's shionagi-replay and its data.
import {execFileSync} from 'node:child_process';
import {copyFileSync, cpSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from '../../tools/web/serve.mjs';

const [site, gameDir, work] = process.argv.slice(2);
const failures = [];
const figures = {};
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Everything the page downloads must arrive, and nothing may be logged
// but what a test expects.
function watch(page) {
  const seen = {errors: [], warnings: [], failed: []};
  page.on('console', (m) => {
    if (m.type() === 'error') seen.errors.push(m.text());
    if (m.type() === 'warn' || m.type() === 'warning') seen.warnings.push(m.text());
  });
  page.on('pageerror', (e) => seen.errors.push(String(e)));
  page.on('requestfailed', (r) => seen.failed.push(r.url()));
  page.on('response', (r) => r.status() >= 400 && seen.failed.push(`${r.status()} ${r.url()}`));
  return seen;
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=user-gesture-required', '--disable-background-networking',
         '--disable-component-update', '--disable-default-apps', '--disable-sync',
         '--no-first-run', '--metrics-recording-only', '--disable-domain-reliability'],
});

async function open(siteDir, {holdAt} = {}) {
  const server = await serve(siteDir);
  const page = await browser.newPage();
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1, hasTouch: true});
  const seen = watch(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
  if (holdAt !== undefined) await page.evaluate((n) => { Module.shionagiHoldAt = n; }, holdAt);
  return {page, seen, server};
}
const frames = (page) => page.evaluate(() => ({...(Module.shionagiFrames ?? {})}));
async function waitFor(page, fn, arg, timeout = 30000) {
  await page.waitForFunction(fn, {timeout, polling: 50}, arg);
}
// Holds the game once `n` frames have run and waits until it stands there.
async function holdAt(page, n) {
  await page.evaluate((k) => { Module.shionagiHoldAt = k; }, n);
  await waitFor(page, (k) => (Module.shionagiFrames?.updates ?? 0) === k, n, 120000);
  await new Promise((r) => setTimeout(r, 100));  // the held frame shown and composited
}

// --- The desktop's pictures of a scripted run --------------------------------
// One input script for both: [frame, 'move', x, y] | [frame, 'down'] | [frame, 'up']
// | [frame, 'touch', 'start'|'move'|'end', x, y]. The replay tool takes a touch
// as the mouse it stands for on the desktop.
function replayScript(script) {
  return script.map(([f, kind, a, b, c]) => {
    if (kind === 'touch') return a === 'end' ? `${f} up L` : a === 'start' ? `${f} move ${b} ${c}\n${f} down L` : `${f} move ${b} ${c}`;
    return kind === 'move' ? `${f} move ${a} ${b}` : `${f} ${kind} L`;
  }).join('\n') + '\n';
}
function desktopRun(name, script, shots, frames) {
  const scriptFile = join(work, `${name}.txt`);
  writeFileSync(scriptFile, replayScript(script));
  const args = ['--backend', 'sdl', '--uncapped', '--seed', '1', '--frames', String(frames),
                '--input', scriptFile, '--trace', 'state'];
  for (const f of shots) args.push('--shot', `${f}:${join(work, `${name}-desktop-${f}.png`)}`);
  const out = execFileSync(join(gameDir, 'shionagi-replay'), args, {
    cwd: gameDir, env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'},
    maxBuffer: 1 << 28,
  });
  return out.toString().trim().split('\n').map((l) => JSON.parse(l));
}

// Plays the script into the page frame for frame: each event is queued while
// the game is held just before the frame that is to see it.
async function play(page, script, shots, name) {
  const stops = [...new Set([...script.map((e) => e[0] - 1), ...shots])].sort((a, b) => a - b);
  for (const stop of stops) {
    await holdAt(page, stop);
    if (shots.includes(stop)) {
      await page.screenshot({path: join(work, `${name}-web-${stop}.png`),
                             clip: {x: 0, y: 0, width: 640, height: 480}});
    }
    for (const [f, kind, a, b, c] of script.filter((e) => e[0] - 1 === stop)) {
      if (kind === 'move') await page.mouse.move(a, b);
      else if (kind === 'down') await page.mouse.down();
      else if (kind === 'up') await page.mouse.up();
      else if (a === 'start') await page.touchscreen.touchStart(b, c);
      else if (a === 'move') await page.touchscreen.touchMove(b, c);
      else await page.touchscreen.touchEnd();
    }
  }
}

// Pixels of a region (WxH+X+Y) that differ by more than 10 % in a channel,
// as a share of the region.
function differing(a, b, region = '640x480+0+0') {
  const [w, h] = region.split('+')[0].split('x').map(Number);
  let out;
  try {
    out = execFileSync('compare', ['-metric', 'AE', '-fuzz', '10%', `${a}[${region}]`,
                                   `${b}[${region}]`, 'null:'], {stdio: 'pipe'});
  } catch (e) {
    out = e.stderr;  // compare exits 1 when the pictures differ
  }
  return Number(String(out).trim().split(' ')[0]) / (w * h);
}
// Two pictures alike but in up to 1 % of their pixels (edges rasterised a
// little differently by SwiftShader and llvmpipe, glyph anti-aliasing).
const kTolerance = 0.01;

async function answer(page, button) {
  await page.waitForSelector(`#${button}`, {visible: true});
  await page.click(`#${button}`);
}

try {
  // --- Load, question, title, and the clock ----------------------------------
  {
    const {page, seen, server} = await open(site);
    const text = await page.$eval('#question', (q) => q.innerText);
    check(text.includes('起動オプション') && text.includes('フルスクリーンで起動しますか？') &&
          text.includes('はい') && text.includes('いいえ'), 'the page asks the start-up question');
    check((await frames(page)).updates === undefined, 'the game waits for the answer');
    await answer(page, 'no');
    await waitFor(page, () => (Module.shionagiFrames?.presented ?? 0) > 0);
    figures.firstTitleFrameMs = Math.round(await page.evaluate(() => Module.shionagiFrames.firstPresentedAt));
    check(await page.$eval('#question', (q) => q.hidden), 'answering hides the question');
    check(await page.title() === 'シオナギ', 'the page is named シオナギ');
    // 20 s of the title: 60 updates a second whatever the browser draws.
    const before = await frames(page);
    const t0 = await page.evaluate(() => performance.now());
    await new Promise((r) => setTimeout(r, 20000));
    const after = await frames(page);
    const t1 = await page.evaluate(() => performance.now());
    const updates = Math.round((after.updates - before.updates) * 20000 / (t1 - t0));
    figures.titleUpdatesIn20s = updates;
    figures.titleFps = +((after.presented - before.presented) / ((t1 - t0) / 1000)).toFixed(1);
    check(Math.abs(updates - 1200) <= 12, `1200 ± 12 updates in 20 s of the title (${updates})`);
    check(seen.errors.length === 0, `no console error (${seen.errors.join(' | ')})`);
    check(seen.warnings.length === 0, `no warning either (${seen.warnings.join(' | ')})`);
    check(seen.failed.length === 0, `every request of the page succeeds (${seen.failed.join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- The same frames as the desktop ------------------------------------------
  {
    // Title, single play, the octopus, then clicks through the first story
    // until its battle begins.
    const base = [[1, 'move', 600, 20], [60, 'move', 160, 360], [70, 'down'], [72, 'up'],
                  [130, 'move', 174, 400], [140, 'down'], [142, 'up'],
                  [190, 'move', 320, 400], [200, 'down'], [202, 'up']];
    for (let f = 260; f < 2400; f += 16) base.push([f, 'move', 320, 240], [f + 1, 'down'], [f + 3, 'up']);
    const probe = desktopRun('probe', base, [], 2400);
    const battleAt = probe.find((s) => s.scene === 8)?.frame;
    const storyAt = probe.find((s) => s.scene === 2)?.frame;
    check(battleAt !== undefined && storyAt !== undefined,
          `the scripted route reaches story 1 (${storyAt}) and battle 1 (${battleAt}) on the desktop`);
    const script = base.filter((e) => e[0] < battleAt - 1);
    // The drags: a mouse drag and a finger drag, each held on the board.
    const cell = (c, r) => [30 + 50 * c + 25, 150 + 50 * r + 25];
    const drag = battleAt + 300;
    const touch = battleAt + 700;
    script.push([drag, 'move', ...cell(0, 0)], [drag + 1, 'down'], [drag + 4, 'move', ...cell(1, 0)],
                [drag + 8, 'move', ...cell(2, 0)], [drag + 30, 'up']);
    script.push([touch, 'touch', 'start', ...cell(5, 5)], [touch + 4, 'touch', 'move', ...cell(5, 4)],
                [touch + 8, 'touch', 'move', ...cell(5, 3)], [touch + 30, 'touch', 'end']);
    const shots = {title: 50, character: 180, story: storyAt + 120, battle: battleAt + 240,
                   beforeDrag: drag - 1, duringDrag: drag + 20, beforeTouch: touch - 1,
                   duringTouch: touch + 20};
    const all = Object.values(shots);
    desktopRun('route', script, all, touch + 40);
    const {page, seen, server} = await open(site, {holdAt: 0});
    await answer(page, 'no');
    await play(page, script, all, 'route');
    const pic = (side, f) => join(work, `route-${side}-${f}.png`);
    for (const name of ['title', 'character', 'story']) {
      const d = differing(pic('web', shots[name]), pic('desktop', shots[name]));
      figures[`${name}Differing`] = d;
      check(d <= kTolerance, `${name} (frame ${shots[name]}) as on the desktop: ${(d * 100).toFixed(2)} % differ`);
    }
    // The battle's board is random (the desktop tool seeds its own): all but the board.
    for (const region of ['640x150+0+0', '310x330+330+150']) {
      const d = differing(pic('web', shots.battle), pic('desktop', shots.battle), region);
      check(d <= kTolerance, `battle (frame ${shots.battle}) ${region} as on the desktop: ${(d * 100).toFixed(2)} % differ`);
    }
    // A drag swaps each orb it passes: cells along the path move one back.
    const cellRegion = ([x, y]) => `40x40+${x - 20}+${y - 20}`;
    for (const side of ['web', 'desktop']) {
      for (const [what, from, to, moved] of [
        ['mouse', shots.beforeDrag, shots.duringDrag, [[cell(0, 0), cell(1, 0)], [cell(1, 0), cell(2, 0)]]],
        ['finger', shots.beforeTouch, shots.duringTouch, [[cell(5, 5), cell(5, 4)], [cell(5, 4), cell(5, 3)]]]]) {
        const ok = moved.every(([now, was]) => {
          const shifted = join(work, `${side}-${what}-${now}.png`);
          execFileSync('convert', [`${pic(side, from)}[${cellRegion(was)}]`, '+repage', shifted]);
          const held = join(work, `${side}-${what}-held-${now}.png`);
          execFileSync('convert', [`${pic(side, to)}[${cellRegion(now)}]`, '+repage', held]);
          return differing(shifted, held, '40x40+0+0') <= 0.05;
        });
        check(ok, `${side}: a ${what} drag moves the orbs it passes one cell back`);
      }
    }
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `the route logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- A broken data file --------------------------------------------------------
  {
    // A copy of the site whose title backdrop is cut short inside the package.
    const broken = join(work, 'broken-site');
    cpSync(site, broken, {recursive: true});
    const js = readFileSync(join(broken, 'shionagi.js'), 'utf8');
    const m = /"filename":\s*"\/img\/title\.png",\s*"start":\s*(\d+),\s*"end":\s*(\d+)/.exec(js);
    check(m !== null, 'the package lists img/title.png');
    if (m) {
      const data = readFileSync(join(broken, 'shionagi.data'));
      data.fill(0, Number(m[1]) + 40, Number(m[2]));
      writeFileSync(join(broken, 'shionagi.data'), data);
      const {page, seen, server} = await open(broken);
      await answer(page, 'no');
      await waitFor(page, () => (Module.shionagiFrames?.updates ?? 0) > 120);
      const lines = seen.warnings.filter((l) => l.includes('title.png'));
      check(lines.length === 1 && seen.warnings.length === 1 && seen.errors.length === 0,
            `a broken picture is named in one console line and the game goes on (${seen.warnings.join(' | ')})`);
      await page.close();
      server.close();
    }
  }
} finally {
  await browser.close();
}
writeFileSync(join(work, 'figures.json'), JSON.stringify(figures, null, 2));
console.log(JSON.stringify(figures));
if (failures.length) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
