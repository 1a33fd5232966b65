// The browser build in Debian's Chromium, headless, against the page served
// on 127.0.0.1: it loads cleanly, the page's question starts the title, the
// screens match the desktop renderer's pictures of the same frames, a tap is
// one click, a mouse drag and a finger drag move the orbs as on the desktop,
// every route of the play-through test plays to the same scores, the game
// keeps 60 updates a second, a broken data file costs one console line, and
// the settings and the story's place outlive a reload.
//
// Usage: node browser_test.mjs SITE-DIR GAME-DIR WORK-DIR
//   GAME-DIR holds the desktop build's shionagi-replay and its data.
//   SHIONAGI_WEB_QUICK=1 leaves out the four whole routes (most of the
//   time): the check CI runs on every change.
import {execFileSync} from 'node:child_process';
import {copyFileSync, cpSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {launchChromium} from './chromium.mjs';
import {serve} from '../../tools/web/serve.mjs';
import {downloadGzipBytes} from './download.mjs';

const [site, gameDir, work] = process.argv.slice(2);
const quick = process.env.SHIONAGI_WEB_QUICK === '1';
const failures = [];
let passed = 0;
const figures = {};
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) ++passed;
  else failures.push(what);
}

// Everything the page downloads must arrive, and nothing may be logged
// but what a test expects.
// Chromium's own notice about SDL's audio output (ScriptProcessorNode, the
// only one Emscripten's SDL2 has): not ours to fix, and nothing else is let
// through with it.
const kAudioNodeNotice =
    'The ScriptProcessorNode is deprecated. Use AudioWorkletNode instead. (https://bit.ly/audio-worklet)';
function watch(page) {
  const seen = {errors: [], warnings: [], failed: []};
  page.on('console', (m) => {
    if (m.text() === kAudioNodeNotice) return;
    if (m.type() === 'error') seen.errors.push(m.text());
    if (m.type() === 'warn' || m.type() === 'warning') seen.warnings.push(m.text());
  });
  page.on('pageerror', (e) => seen.errors.push(String(e)));
  page.on('requestfailed', (r) => seen.failed.push(r.url()));
  page.on('response', (r) => r.status() >= 400 && seen.failed.push(`${r.status()} ${r.url()}`));
  return seen;
}

const browser = await launchChromium();

// The page as the tests open it (?test: the game reads the hooks below and
// reports its frames), or as a player does.
async function open(siteDir, {holdAt, seed, test = true, scale = 1, viewport} = {}) {
  const server = await serve(siteDir);
  const page = await browser.newPage();
  await page.setViewport(viewport ?? {width: 640, height: 480, deviceScaleFactor: scale, hasTouch: true});
  const seen = watch(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/${test ? '?test' : ''}`, {waitUntil: 'load'});
  if (holdAt !== undefined) await page.evaluate((n) => { Module.shionagiHoldAt = n; }, holdAt);
  if (seed !== undefined) await page.evaluate((n) => { Module.shionagiSeed = n; }, seed);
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
// | [frame, 'touch', 'start'|'move'|'end', x, y, finger = 0] | [frame, 'menu']
// | [frame, 'menu-button']. The replay tool takes the first finger's touch as
// the mouse it stands for on the desktop, told that a finger moves it; a
// second finger has nothing to stand for there. 'menu' tells it where the
// page's fingers ask for the menu (the page itself gets nothing from it), and
// 'menu-button' is a tap on the page's menu button, a menu request there too.
function replayScript(script) {
  return script.filter((e) => e[1] !== 'touch' || !e[5]).map(([f, kind, a, b, c]) => {
    if (kind === 'menu' || kind === 'menu-button') return `${f} menu`;
    if (kind === 'touch') {
      const finger = `${f} pointer finger\n`;
      return finger + (a === 'end' ? `${f} up L` : a === 'start' ? `${f} move ${b} ${c}\n${f} down L` : `${f} move ${b} ${c}`);
    }
    return `${f} pointer mouse\n` + (kind === 'move' ? `${f} move ${a} ${b}` : `${f} ${kind} L`);
  }).join('\n') + '\n';
}
// The desktop's run of a script (in the display tools/web/test.sh starts),
// its state line for each frame and its pictures of the given frames.
function desktopRun(name, script, shots, frames, {seed = 1, text, backend = 'sdl'} = {}) {
  const scriptFile = join(work, `${name}.txt`);
  writeFileSync(scriptFile, text ?? replayScript(script));
  const args = ['--backend', backend, '--seed', String(seed), '--frames', String(frames),
                '--input', scriptFile, '--trace', 'state'];
  if (backend === 'sdl') args.push('--uncapped');
  for (const f of shots) args.push('--shot', `${f}:${join(work, `${name}-desktop-${f}.png`)}`);
  const out = execFileSync(join(gameDir, 'shionagi-replay'), args, {
    cwd: gameDir, env: {...process.env, SDL_AUDIODRIVER: 'dummy'}, maxBuffer: 1 << 28,
  });
  return out.toString().trim().split('\n').map((l) => JSON.parse(l));
}

// Gives the page a replay script's events (platform/recording/input_script.h:
// the mouse only) as page events, each just before the frame that is to see
// it, the way a player's input arrives.
async function feedScript(page, text) {
  const events = text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split(' '));
  await page.evaluate((evs) => {
    const canvas = Module.canvas;
    let next = 0, x = 0, y = 0;
    Module.shionagiBeforeFrame = (frame) => {
      for (; next < evs.length && Number(evs[next][0]) <= frame; ++next) {
        const [, kind, a, b] = evs[next];
        if (kind === 'move') [x, y] = [Number(a), Number(b)];
        const type = {move: 'mousemove', down: 'mousedown', up: 'mouseup'}[kind];
        if (!type || (kind !== 'move' && a !== 'L')) throw new Error(`not a mouse event: ${evs[next]}`);
        canvas.dispatchEvent(new MouseEvent(type, {
          clientX: x, clientY: y, button: 0, buttons: kind === 'down' ? 1 : 0, bubbles: true}));
      }
    };
  }, events);
}

// Whether the page shows its menu button for fingers.
const menuButtonShown = (page) => page.$eval('#menu-button', (b) => !b.hidden);

// Plays the script into the page frame for frame: each event is queued while
// the game is held just before the frame that is to see it. Fingers go
// straight to DevTools (puppeteer's touchscreen knows one finger only): a
// press or a move carries every finger down, a lift names only the finger
// that leaves (Chromium keeps a finger down that a move merely leaves out).
// The pictures are the game's: the page's menu button is left out of them,
// and whether it showed is given back, by frame.
async function play(page, script, shots, name) {
  const buttonAt = {};
  const devtools = await page.createCDPSession();
  const fingers = new Map();
  const touch = async (phase, x, y, id = 0) => {
    const point = phase === 'end' ? fingers.get(id) : {x, y, id};
    if (phase === 'end') fingers.delete(id);
    else fingers.set(id, point);
    const type = phase === 'end' ? 'touchEnd' : phase === 'start' && fingers.size === 1 ? 'touchStart' : 'touchMove';
    await devtools.send('Input.dispatchTouchEvent', {type, touchPoints: phase === 'end' ? [point] : [...fingers.values()]});
  };
  const stops = [...new Set([...script.map((e) => e[0] - 1), ...shots])].sort((a, b) => a - b);
  for (const stop of stops) {
    await holdAt(page, stop);
    if (shots.includes(stop)) {
      buttonAt[stop] = await menuButtonShown(page);
      await page.$eval('#menu-button', (b) => { b.style.visibility = 'hidden'; });
      await page.screenshot({path: join(work, `${name}-web-${stop}.png`),
                             clip: {x: 0, y: 0, width: 640, height: 480}});
      await page.$eval('#menu-button', (b) => { b.style.visibility = ''; });
    }
    for (const [f, kind, a, b, c, finger] of script.filter((e) => e[0] - 1 === stop)) {
      if (kind === 'move') await page.mouse.move(a, b);
      else if (kind === 'down') await page.mouse.down();
      else if (kind === 'up') await page.mouse.up();
      else if (kind === 'menu-button') await page.tap('#menu-button');
      else if (kind === 'touch') await touch(a, b, c, finger);
    }
  }
  await devtools.detach();
  return buttonAt;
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
  // --- What the page downloads ---------------------------------------------------
  figures.downloadGzipMB = +(downloadGzipBytes(site) / 1e6).toFixed(2);
  check(figures.downloadGzipMB <= 12, `the whole download is at most 12 MB as gzip (${figures.downloadGzipMB} MB)`);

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
    // The counts with the time they were taken at, in the same call.
    await page.evaluate(() => { Module.shionagiFrames.longestGapMs = 0; });
    const before = await frames(page);
    await new Promise((r) => setTimeout(r, 20000));
    const after = await frames(page);
    const seconds = (after.at - before.at) / 1000;
    const updates = Math.round((after.updates - before.updates) * 20 / seconds);
    figures.titleUpdatesIn20s = updates;
    figures.titleFps = +((after.presented - before.presented) / seconds).toFixed(1);
    figures.titleLongestGapMs = Math.round(after.longestGapMs);
    check(Math.abs(updates - 1200) <= 12,
          `1200 ± 12 updates in 20 s of the title (${updates}; longest wait between frames ${figures.titleLongestGapMs} ms)`);
    check(seen.errors.length === 0, `no console error (${seen.errors.join(' | ')})`);
    check(seen.warnings.length === 0, `no warning either (${seen.warnings.join(' | ')})`);
    check(seen.failed.length === 0, `every request of the page succeeds (${seen.failed.join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- A player's page ----------------------------------------------------------
  {
    // The hooks set as a test sets them, on a page opened without ?test: the
    // game must neither call them nor hold at frame 0 (which shows black).
    const {page, seen, server} = await open(site, {holdAt: 0, test: false});
    await page.evaluate(() => {
      Module.shionagiHookCalls = 0;
      Module.shionagiBeforeFrame = () => ++Module.shionagiHookCalls;
    });
    await answer(page, 'no');
    await new Promise((r) => setTimeout(r, 3000));
    const shot = join(work, 'player-page.png');
    await page.screenshot({path: shot, clip: {x: 0, y: 0, width: 640, height: 480}});
    const black = join(work, 'black.png');
    execFileSync('convert', ['-size', '640x480', 'xc:black', black]);
    const calls = await page.evaluate(() => Module.shionagiHookCalls);
    const reported = await page.evaluate(() => Module.shionagiFrames !== undefined);
    check(calls === 0 && !reported && differing(shot, black) > 0.2,
          `a player's page runs the title without calling the test hooks (${calls} calls, frames reported: ${reported})`);
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `a player's page logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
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
    // Up to the click that starts the battle, and its release.
    const lastDown = base.filter((e) => e[1] === 'down' && e[0] < battleAt).pop()[0];
    const script = base.filter((e) => e[0] <= lastDown + 2);
    // One of the story's clicks given as a tap: counted twice, it would
    // show a later line than the desktop's click does.
    const shots0 = storyAt + 120;
    const tapAt = script.filter((e) => e[1] === 'down' && e[0] > storyAt && e[0] < shots0 - 4).pop()[0];
    const tapped = script.findIndex((e) => e[0] === tapAt);
    script.splice(tapped - 1, 3, [tapAt, 'touch', 'start', 320, 240], [tapAt + 2, 'touch', 'end']);
    // The drags: a mouse drag and a finger drag, each held on the board.
    const cell = (c, r) => [30 + 50 * c + 25, 150 + 50 * r + 25];
    const drag = battleAt + 300;
    const touch = battleAt + 700;
    script.push([drag, 'move', ...cell(0, 0)], [drag + 1, 'down'], [drag + 4, 'move', ...cell(1, 0)],
                [drag + 8, 'move', ...cell(2, 0)], [drag + 30, 'up']);
    script.push([touch, 'touch', 'start', ...cell(5, 5)], [touch + 4, 'touch', 'move', ...cell(5, 4)],
                [touch + 8, 'touch', 'move', ...cell(5, 3)], [touch + 30, 'touch', 'end']);
    // A second finger lands on another orb mid-drag, wanders and lifts first,
    // still down when the drag is pictured: the drag must stay the first
    // finger's, as the desktop's one-finger drag has it.
    const [x2, y2] = cell(1, 2);
    script.push([touch + 12, 'touch', 'start', x2, y2, 1], [touch + 16, 'touch', 'move', x2 + 30, y2 + 15, 1],
                [touch + 24, 'touch', 'end', x2 + 30, y2 + 15, 1]);
    const shots = {title: 50, character: 180, story: storyAt + 120, battle: battleAt + 240,
                   beforeDrag: drag - 1, duringDrag: drag + 20, afterDrag: drag + 32,
                   beforeTouch: touch - 1, duringTouch: touch + 20, afterTouch: touch + 32};
    const all = Object.values(shots);
    const trace = desktopRun('route', script, all, touch + 40);
    const board = (f) => JSON.stringify(trace[f - 1].board);
    check(trace[battleAt - 1].scene === 8 && board(shots.beforeDrag) !== board(shots.duringDrag) &&
          board(shots.beforeTouch) !== board(shots.duringTouch) &&
          trace[shots.afterTouch - 1].movesUsed === 2,
          'on the desktop, the battle begins where the probe saw it and both drags move orbs');
    const {page, seen, server} = await open(site, {holdAt: 0, seed: 1});
    await answer(page, 'no');
    await play(page, script, all, 'route');
    const pic = (side, f) => join(work, `route-${side}-${f}.png`);
    for (const name of ['title', 'character', 'story', 'battle']) {
      const d = differing(pic('web', shots[name]), pic('desktop', shots[name]));
      figures[`${name}Differing`] = d;
      check(d <= kTolerance, `${name} (frame ${shots[name]}) as on the desktop: ${(d * 100).toFixed(2)} % differ`);
    }
    // The same orbs moved as on the desktop: the whole screen during each
    // drag and once it is let go.
    for (const f of [shots.duringDrag, shots.afterDrag, shots.duringTouch, shots.afterTouch]) {
      const d = differing(pic('web', f), pic('desktop', f));
      check(d <= kTolerance, `the board during and after a drag (frame ${f}) as on the desktop: ${(d * 100).toFixed(2)} % differ`);
    }
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `the route logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- A finger alone -------------------------------------------------------------
  // The title, the character screen and the pause menu by taps only, against
  // the desktop told the same: a finger's first tap on a portrait shows its
  // profile and the second picks it, no cursor is drawn under a finger, two
  // fingers and the page's menu button open the menu, taps lower the music
  // and close the menu, and the first mouse move brings the cursor back.
  {
    const tap = (f, x, y) => [[f, 'touch', 'start', x, y], [f + 2, 'touch', 'end']];
    // The pause menu's rows, 音楽 first; 戻る is the last in a page (no 終了).
    const row = (r) => 112 + 40 * r + 10;
    const kBack = 6;
    // (The character screen comes at frame 161, the story at 232.)
    const script = [...tap(60, 160, 360), ...tap(200, 300, 400), ...tap(230, 300, 400),
                    // Two fingers on the story at once, both lifted together.
                    [320, 'touch', 'start', 320, 300], [320, 'touch', 'start', 420, 300, 1],
                    [320, 'menu'], [323, 'touch', 'end'], [323, 'touch', 'end', 420, 300, 1],
                    ...tap(340, 380, row(0)), ...tap(350, 380, row(0)), ...tap(370, 200, row(kBack)),
                    [390, 'menu-button'], ...tap(410, 200, row(kBack)),
                    // The mouse a while after the last tap: the browser's own
                    // moves just after one are not taken for it.
                    [480, 'move', 330, 250]];
    const shots = {firstTap: 210, storyStarted: 300, menuByFingers: 330, musicLowered: 360,
                   closed: 380, menuByButton: 400, mouseAgain: 490};
    // Where the pointer last was at each: a cursor would be drawn there.
    const pointer = {firstTap: [300, 400], storyStarted: [300, 400], menuByFingers: [320, 300],
                     musicLowered: [380, row(0)], closed: [200, row(kBack)], menuByButton: [200, row(kBack)],
                     mouseAgain: [330, 250]};
    const all = Object.values(shots);
    const trace = desktopRun('finger', script, all, 500);
    const at = (f) => trace[f - 1];
    check(at(shots.firstTap).scene === 1 && at(shots.firstTap).chosenCharacter === 0 &&
          at(shots.storyStarted).scene === 2 && at(shots.storyStarted).chosenCharacter === 2,
          `on the desktop, the first tap on a portrait keeps the character screen and the second picks (${
            JSON.stringify([at(shots.firstTap), at(shots.storyStarted)])})`);
    const {page, seen, server} = await open(site, {holdAt: 0, seed: 1});
    await answer(page, 'no');
    const button = await play(page, script, all, 'finger');
    const pic = (side, f) => join(work, `finger-${side}-${f}.png`);
    for (const [name, f] of Object.entries(shots)) {
      const d = differing(pic('web', f), pic('desktop', f));
      // The desktop draws no cursor under a finger, and one at the mouse.
      const [x, y] = pointer[name];
      const c = differing(pic('web', f), pic('desktop', f), `32x32+${x}+${y}`);
      check(d <= kTolerance && c <= 0.05,
            `by finger: ${name} (frame ${f}) as on the desktop: ${(d * 100).toFixed(2)} % differ, ` +
            `${(c * 100).toFixed(2)} % where a cursor would be`);
    }
    const rowArea = `360x36+140+${row(0) - 14}`;
    check(differing(pic('web', shots.menuByFingers), pic('web', shots.musicLowered), rowArea) > 0.02,
          'two taps on ◀ lower the music');
    check(differing(pic('web', shots.menuByFingers), pic('web', shots.storyStarted)) > 0.2 &&
          differing(pic('web', shots.closed), pic('web', shots.menuByFingers)) > 0.2 &&
          differing(pic('web', shots.menuByButton), pic('web', shots.closed)) > 0.2,
          'two fingers open the menu, a tap on 戻る closes it, and the menu button opens it again');
    check(differing(pic('web', shots.mouseAgain), pic('web', shots.closed), '32x32+330+250') > 0.1,
          'the first mouse move brings the cursor back');
    const shown = Object.fromEntries(Object.entries(shots).map(([n, f]) => [n, button[f]]));
    check(shown.firstTap && shown.closed && !shown.menuByFingers && !shown.menuByButton && !shown.mouseAgain,
          `the menu button shows while a finger plays, not over the open menu nor for the mouse (${JSON.stringify(shown)})`);
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `playing by finger logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- At the device's pixels, and upright on a phone ---------------------------
  {
    // 640 x 480 CSS pixels at two device pixels each: the canvas holds
    // 1280 x 960, the game reads the pictures' 2x files, and the title is the
    // desktop's, drawn finer (the same picture once brought down to 640 x 480,
    // not the 640 x 480 one stretched).
    const {page, seen, server} = await open(site, {holdAt: 0, seed: 1, scale: 2});
    // The page's loader starts the runtime once its files are in.
    await waitFor(page, () => typeof Module.FS?.open === 'function');
    await page.evaluate(() => {
      const fs = Module.FS, open = fs.open;
      Module.shionagiOpened = [];
      fs.open = function (path, ...rest) {
        if (typeof path == 'string') Module.shionagiOpened.push(path);
        return open.call(this, path, ...rest);
      };
    });
    await answer(page, 'no');
    desktopRun('dense', [[1, 'move', 600, 20]], [50], 60);
    await page.mouse.move(600, 20);
    await holdAt(page, 50);
    const dense = join(work, 'dense-web-50.png');
    await page.screenshot({path: dense, clip: {x: 0, y: 0, width: 640, height: 480}});
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const opened = await page.evaluate(() => Module.shionagiOpened);
    const denser = opened.filter((p) => p.endsWith('@2x.png'));
    check(canvas.join('x') === '1280x960' && denser.some((p) => p.endsWith('img/title@2x.png')) &&
          !opened.some((p) => p.includes('@3x')),
          `at two device pixels a CSS pixel the canvas holds them (${canvas.join(' x ')}) and the 2x files are read (${denser.length} of them)`);
    const desktop = join(work, 'dense-desktop-50.png');
    const [down, up] = [join(work, 'dense-down.png'), join(work, 'desktop-up.png')];
    execFileSync('convert', [dense, '-resize', '640x480!', down]);
    execFileSync('convert', [desktop, '-resize', '1280x960!', up]);
    const same = differing(down, desktop);
    const finer = differing(dense, up, '1280x960+0+0');
    figures.denseTitleDiffering = same;
    check(same <= 0.03 && finer > 0.01,
          `the title at two device pixels is the desktop's (${(same * 100).toFixed(2)} % differ at 640 x 480) drawn finer ` +
          `(${(finer * 100).toFixed(2)} % differ from it stretched)`);
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `drawing at two device pixels logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }
  {
    // A phone held upright at three device pixels a CSS pixel: the stage
    // fills the width at up to twice the game's pixels, and a hint under it
    // suggests turning the phone; turned, the hint goes (and the canvas
    // follows), back upright it returns, and a tap on it puts it away.
    const upright = {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
    const turned = {...upright, width: 844, height: 390};
    const {page, seen, server} = await open(site, {viewport: upright});
    await page.waitForSelector('#no', {visible: true});
    await page.tap('#no');
    await waitFor(page, () => (Module.shionagiFrames?.presented ?? 0) > 30);
    const state = () => page.evaluate(() => {
      const hint = document.getElementById('turn-hint');
      return {canvas: `${Module.canvas.width}x${Module.canvas.height}`, css: Module.canvas.style.width,
              hint: !hint.hidden, below: hint.getBoundingClientRect().top >= Module.canvas.getBoundingClientRect().bottom};
    });
    const steps = [['upright', await state()]];
    const turn = async (name, viewport) => {
      await page.setViewport(viewport);
      await new Promise((r) => setTimeout(r, 300));
      steps.push([name, await state()]);
    };
    await turn('turned', turned);
    await turn('upright again', upright);
    await page.tap('#turn-hint');
    steps.push(['tapped', await state()]);
    await turn('turned and back', turned);
    await turn('upright after the tap', upright);
    const s = Object.fromEntries(steps);
    check(s.upright.canvas === '1170x878' && s.upright.css === '390px' && s.upright.hint && s.upright.below &&
          s.turned.canvas === '1280x960' && !s.turned.hint && s['upright again'].hint && !s.tapped.hint &&
          !s['upright after the tap'].hint,
          `upright the stage fills the width with the hint under it, gone when turned or tapped (${JSON.stringify(steps)})`);
    // 全画面 by tap puts the stage in full screen, the menu button with it.
    const tapAt = async (x, y) => {
      const [px, py] = await page.evaluate((gx, gy) => {
        const r = Module.canvas.getBoundingClientRect();
        return [r.x + gx * r.width / 640, r.y + gy * r.height / 480];
      }, x, y);
      await page.touchscreen.tap(px, py);
      await new Promise((r) => setTimeout(r, 400));
    };
    await tapAt(320, 100);  // the title's name: a finger plays
    await page.tap('#menu-button');
    await new Promise((r) => setTimeout(r, 400));
    await tapAt(200, 112 + 40 * 2 + 10);  // 全画面
    await tapAt(200, 112 + 40 * 6 + 10);  // 戻る
    const full = await page.evaluate(() => ({
      element: document.fullscreenElement?.id ?? null,
      button: !document.getElementById('menu-button').hidden &&
              document.fullscreenElement?.contains(document.getElementById('menu-button')),
    }));
    check(full.element === 'stage' && full.button,
          `全画面 by tap puts the stage in full screen with the menu button (${JSON.stringify(full)})`);
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `turning the phone logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }

  // --- Every route, as the desktop plays it -----------------------------------
  // The play-through test's four routes (its input and seed for each
  // character). Their battles, results and ending pictured on both sides:
  // the same boards, moves and scores.
  for (const route of quick ? [] : [1, 2, 3, 4]) {
    const file = `route-${route}.script`;
    const text = readFileSync(new URL(file, import.meta.url), 'utf8');
    const seed = Number(/^# seed (\d+)/.exec(text)[1]);
    const last = Math.max(...text.split('\n').filter((l) => /^\d/.test(l)).map((l) => Number(l.split(' ')[0])));
    const name = `whole${route}`;
    const trace = desktopRun(name, [], [], last + 5, {seed, text, backend: 'recording'});
    const visits = [];
    for (const st of trace) if (visits.at(-1)?.scene !== st.scene) visits.push(st);
    const order = visits.map((v) => v.scene).join(' ');
    check(order === '0 1 2 8 11 3 9 12 4 10 13 5 0',
          `tests/web/${file} plays a whole route on the desktop (${order}); ` +
          'if the game changed, write them anew: SHIONAGI_WRITE_WEB_ROUTE=1 shionagi_tests --gtest_filter=PlayThrough.*');
    const at = (scene, after) => visits.find((v) => v.scene === scene).frame + after;
    // Each battle early on, and at its last frame: the board, the foe's
    // strength left and the moves left as the score made them.
    const routeShots = {battle1: at(8, 400), end1: at(11, -1), result1: at(11, 1),
                        battle2: at(9, 400), end2: at(12, -1), result2: at(12, 1),
                        battle3: at(10, 400), end3: at(13, -1), result3: at(13, 1), ending: at(5, 2)};
    desktopRun(name, [], Object.values(routeShots), last + 5, {seed, text});
    const {page, seen, server} = await open(site, {holdAt: 0, seed});
    await feedScript(page, text);
    await answer(page, 'no');
    for (const [shot, f] of Object.entries(routeShots)) {
      await holdAt(page, f);
      const web = join(work, `${name}-web-${f}.png`);
      await page.screenshot({path: web, clip: {x: 0, y: 0, width: 640, height: 480}});
      const d = differing(web, join(work, `${name}-desktop-${f}.png`));
      check(d <= kTolerance, `route ${route}: ${shot} (frame ${f}) as on the desktop: ${(d * 100).toFixed(2)} % differ`);
    }
    figures[`route${route}Score`] = trace.at(-1).score;
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `route ${route} logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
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
      // The server would send the build's compressed copies of the whole file.
      for (const copy of ['shionagi.data.br', 'shionagi.data.gz']) rmSync(join(broken, copy), {force: true});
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

  // --- Settings kept in the browser's storage ------------------------------------
  {
    const {page, seen, server} = await open(site);
    const started = async () => {
      await answer(page, 'no');
      await waitFor(page, () => (Module.shionagiFrames?.updates ?? 0) > 120);
    };
    // A key held across a few frames, as a person presses it.
    const key = async (name) => {
      await page.keyboard.down(name);
      await new Promise((r) => setTimeout(r, 150));
      await page.keyboard.up(name);
      await new Promise((r) => setTimeout(r, 150));
    };
    // The pause menu's music row, where its level is written.
    const musicRow = async (name) => {
      await new Promise((r) => setTimeout(r, 300));
      const path = join(work, `store-${name}.png`);
      await page.screenshot({path, clip: {x: 140, y: 108, width: 360, height: 36}});
      return path;
    };
    // The menu opens on 戻る, its last row in a page (a page has no 終了);
    // Down wraps to music.
    const openOnMusic = async () => {
      await key('Escape');
      await key('ArrowDown');
    };
    await started();
    await openOnMusic();
    const atDefault = await musicRow('default');
    await key('ArrowLeft');
    const lowered = await musicRow('lowered');
    await key('Escape');  // closing the menu keeps the settings
    await waitFor(page, () => (Module.shionagiSaves ?? 0) > 0);
    check(differing(atDefault, lowered, '360x36+0+0') > 0.02, 'Left lowers the music level in the pause menu');
    await page.reload({waitUntil: 'load'});
    await started();
    await openOnMusic();
    const reloaded = await musicRow('reloaded');
    check(differing(reloaded, lowered, '360x36+0+0') <= kTolerance,
          'the lowered music level is there after the page is loaded again');
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `keeping the settings logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    // A garbled kept file: the defaults, and one line naming it.
    await page.evaluate(() => new Promise((done) => {
      Module.FS.writeFile('/store/config/shionagi/settings.txt', 'music \u0000\u00ff garbled\n');
      Module.FS.syncfs(false, done);
    }));
    await page.reload({waitUntil: 'load'});
    await started();
    await openOnMusic();
    const afterGarbled = await musicRow('garbled');
    check(differing(afterGarbled, atDefault, '360x36+0+0') <= kTolerance,
          'a garbled settings file gives the default levels');
    const lines = seen.warnings.filter((l) => l.includes('settings.txt'));
    check(lines.length === 1 && seen.warnings.length === 1 && seen.errors.length === 0,
          `a garbled settings file is named in one console line (${seen.warnings.join(' | ')})`);
    await page.close();
    server.close();
  }
  // --- The story's place kept: つづきから after a reload -----------------------------
  {
    const {page, seen, server} = await open(site);
    const updates = () => page.evaluate(() => Module.shionagiFrames?.updates ?? 0);
    const after = async (n) => {
      const from = await updates();
      await waitFor(page, (k) => (Module.shionagiFrames?.updates ?? 0) >= k, from + n);
    };
    const started = async () => {
      await answer(page, 'no');
      await waitFor(page, () => (Module.shionagiFrames?.updates ?? 0) > 60);
    };
    const click = async (x, y) => {
      await page.mouse.move(x, y);
      await after(3);
      await page.mouse.down();
      await after(3);
      await page.mouse.up();
      await after(3);
    };
    // The lower part of the screen, the pointer out of the way: the story's
    // text window, or the title's buttons.
    const lower = async (name) => {
      await page.mouse.move(620, 10);
      await after(10);
      const path = join(work, `continue-${name}.png`);
      await page.screenshot({path, clip: {x: 0, y: 300, width: 640, height: 180}});
      return path;
    };
    await started();
    await click(160, 360);  // シングルプレイ, then its fade
    await after(120);
    await click(174, 400);  // the octopus: the prologue starts, and the run is kept
    await waitFor(page, () => (Module.shionagiSaves ?? 0) > 0);
    const story = await lower('story');
    await page.reload({waitUntil: 'load'});
    await started();
    const title = await lower('title');
    check(differing(title, story, '640x180+0+0') > 0.05, 'after a reload the title shows, not the story');
    await click(320, 360);  // つづきから, in the middle
    await after(120);
    const resumed = await lower('resumed');
    check(differing(resumed, story, '640x180+0+0') <= kTolerance,
          'after a reload つづきから takes the story up where it was');
    check(seen.errors.length === 0 && seen.warnings.length === 0,
          `keeping the run logs nothing (${[...seen.errors, ...seen.warnings].join(' | ')})`);
    await page.close();
    server.close();
  }
} finally {
  await browser.close();
}
writeFileSync(join(work, 'figures.json'), JSON.stringify(figures, null, 2));
console.log(JSON.stringify(figures));
console.log(`browser: ${passed} passed, ${failures.length} failed`);
if (failures.length) process.exit(1);
