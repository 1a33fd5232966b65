// The browser build's page as a web game is expected to behave, in Debian's
// Chromium, headless: what a player sees when a download or the browser
// fails, the server's compressed and validated answers, a second visit
// from the cache and a visit with no network, a new build's worker taking
// the place of the old one, a hidden tab gone quiet, and two tabs that keep
// each other's changes and each other's lines read.
//
// Usage: node page_test.mjs SITE-DIR WORK-DIR
import {execFileSync} from 'node:child_process';
import {cpSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {launchChromium} from './chromium.mjs';
import {serve} from '../../tools/web/serve.mjs';

const [site, work] = process.argv.slice(2);
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const browser = await launchChromium();

// A page in a browser context of its own (its own storage, caches and
// workers), before anything of the site is loaded.
async function newPage({context} = {}) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1});
  return {page, context};
}
const titleShown = (page, timeout = 60000) =>
  page.waitForFunction(() => (Module.shionagiFrames?.presented ?? 0) > 0, {timeout, polling: 50});
const waitFor = (page, fn, arg, timeout = 30000) => page.waitForFunction(fn, {timeout, polling: 50}, arg);
async function startGame(page) {
  await page.waitForSelector('#no', {visible: true});
  await page.click('#no');
  await titleShown(page);
}
// The failure the page shows: its kind, its words and its button, or null.
const failureShown = (page) => page.$eval('#failure', (f) => ({
  kind: f.dataset.kind, text: f.innerText, button: f.querySelector('button')?.innerText ?? null,
})).catch(() => null);

try {
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;

  // --- Loading that fails says so ---------------------------------------------
  // Each case breaks one answer of the server (or a part of the browser) and
  // expects the kind of message the page shows and whether it offers to try
  // again; where it does, the retry, with the network healed, starts the game.
  const cut = (file, body) => ({file, respond: (r) => r.respond({status: 200, body})});
  const kCases = [
    {name: 'shionagi.js answered 404', file: 'shionagi.js', status: 404, kind: 'notFound', retry: true},
    {name: 'shionagi.wasm answered 404', file: 'shionagi.wasm', status: 404, kind: 'notFound', retry: true},
    {name: 'shionagi.data answered 404', file: 'shionagi.data', status: 404, kind: 'notFound', retry: true},
    {name: 'shionagi.data cut off', file: 'shionagi.data', abort: true, kind: 'cut', retry: true},
    {name: 'shionagi.wasm cut off', file: 'shionagi.wasm', abort: true, kind: 'cut', retry: true},
    {name: 'shionagi.data short (a server\'s error page)', ...cut('shionagi.data', '<!doctype html><p>error</p>'),
     kind: 'corrupt', retry: true},
    {name: 'shionagi.wasm garbled', ...cut('shionagi.wasm', Buffer.alloc(4096, 7)), kind: 'corrupt', retry: true},
    {name: 'a browser without WebAssembly', before: () => { delete window.WebAssembly; }, kind: 'noWasm'},
    {name: 'a browser without WebGL 2', kind: 'noWebGL2', answer: true, before: () => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' ? null : get.call(this, type, ...rest);
      };
    }},
  ];
  for (const c of kCases) {
    const {page, context} = await newPage();
    if (c.before) await page.evaluateOnNewDocument(c.before);
    let broken = true;
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!broken || !c.file || !r.url().endsWith('/' + c.file)) return r.continue();
      if (c.abort) return r.abort('connectionreset');
      if (c.respond) return c.respond(r);
      return r.respond({status: c.status, body: 'Not Found'});
    });
    await page.goto(`${origin}/?test`);
    if (c.answer) await page.click('#no');
    await page.waitForSelector('#failure', {visible: true, timeout: 30000}).catch(() => {});
    const shown = await failureShown(page);
    const namesFile = !c.file || shown?.text.includes(c.file);
    check(shown?.kind === c.kind && /[ぁ-んァ-ン]/.test(shown.text) && namesFile &&
          (shown.button !== null) === Boolean(c.retry),
          `${c.name}: the page says so (${JSON.stringify(shown)})`);
    check(await page.$eval('#progress', (p) => p.hidden), `${c.name}: no bar stays standing`);
    if (c.retry && shown) {
      broken = false;
      await page.click('#failure button');
      const barAgain = await page.$eval('#progress', (p) => !p.hidden);
      const started = await startGame(page).then(() => true, () => false);
      check(barAgain, `${c.name}: the retry shows the bar again`);
      check(started, `${c.name}: the retry, once the network is well, starts the game`);
    }
    await context.close();
  }

  // A browser that refuses its storage: a note, and the game plays on.
  {
    const {page, context} = await newPage();
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
    });
    await page.goto(`${origin}/?test`);
    await page.waitForSelector('#failure', {visible: true, timeout: 30000}).catch(() => {});
    const shown = await failureShown(page);
    check(shown?.kind === 'storage' && shown.button === 'このまま遊ぶ',
          `storage refused: the page says the game will not be kept (${JSON.stringify(shown)})`);
    if (shown) await page.click('#failure button');
    check(await startGame(page).then(() => true, () => false), 'storage refused: the game plays on');
    await context.close();
  }

  // The bar counts bytes of the whole, on a line slow enough to see it.
  {
    const {page, context} = await newPage();
    const devtools = await page.createCDPSession();
    await devtools.send('Network.emulateNetworkConditions',
                        {offline: false, latency: 20, downloadThroughput: 4e6, uploadThroughput: 1e6});
    await page.goto(`${origin}/?test`);
    const handle = await page.waitForFunction(() => {
      const m = /読み込み中… (\d+\.\d) \/ (\d+\.\d) MB/.exec(document.querySelector('#progress .label').textContent);
      return m && Number(m[1]) > 0 && [Number(m[1]), Number(m[2])];
    }, {polling: 100, timeout: 30000}).catch(() => null);
    const [part, whole] = handle ? await handle.jsonValue() : [0, 0];
    const sizes = ['shionagi.js', 'shionagi.wasm', 'shionagi.data'].map((f) => readFileSync(join(site, f)).length);
    const expected = +(sizes.reduce((a, b) => a + b) / 1e6).toFixed(1);
    check(part > 0 && part < whole && whole === expected,
          `the bar shows the megabytes arrived of all (${part} / ${whole} MB, the files ${expected} MB)`);
    await context.close();
  }

  // --- The server: compressed copies, validators, a cheap second visit -------
  {
    const get = (path, headers = {}) => new Promise((done, failed) => {
      request(`${origin}/${path}`, {headers}, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => done({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
      }).on('error', failed).end();
    });
    const decode = {br: brotliDecompressSync, gzip: gunzipSync, none: (b) => b};
    for (const file of ['shionagi.wasm', 'shionagi.data', 'shionagi.js']) {
      const plain = readFileSync(join(site, file));
      for (const [accepts, expected] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['', 'none']]) {
        const r = await get(file, accepts ? {'Accept-Encoding': accepts} : {});
        const encoding = r.headers['content-encoding'] ?? 'none';
        const same = encoding === expected && decode[encoding](r.body).equals(plain);
        check(r.status === 200 && same && r.headers.vary === 'Accept-Encoding' &&
              (expected === 'none' || r.body.length < plain.length),
              `${file} asked with "${accepts}": sent as ${encoding}, ${r.body.length} bytes of ${plain.length}, Vary: ${r.headers.vary}`);
      }
      const first = await get(file, {'Accept-Encoding': 'br'});
      const byTag = await get(file, {'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag});
      const byDate = await get(file, {'Accept-Encoding': 'br', 'If-Modified-Since': first.headers['last-modified']});
      const otherCopy = await get(file, {'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag});
      check(byTag.status === 304 && byTag.body.length === 0 && byDate.status === 304 && otherCopy.status === 200,
            `${file}: its ETag and Last-Modified answered 304 (${byTag.status}, ${byDate.status}), another copy's tag not (${otherCopy.status})`);
    }
    // A player's second visit, as the browser makes it: in the browser's
    // own profile (a private context keeps a cache too small for the data),
    // at an address of its own.
    const own = await serve(site);
    const address = `http://127.0.0.1:${own.address().port}/?test`;
    const {page, context} = await newPage({context: browser.defaultBrowserContext()});
    await page.goto(address);
    await startGame(page);
    await sleep(2000);  // whatever the first visit does after the title
    await page.close();
    const again = await context.newPage();
    const devtools = await again.createCDPSession();
    await devtools.send('Network.enable');
    let bytes = 0;
    devtools.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await again.goto(address);
    await startGame(again);
    await sleep(1000);
    check(bytes < 100e3, `a second visit downloads under 100 kB (${(bytes / 1e3).toFixed(1)} kB)`);
    await again.close();
    own.close();
  }

  // --- Installable, and playable offline after one visit -----------------------
  {
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    const sizes = manifest.icons.map((i) => i.sizes);
    const iconsThere = manifest.icons.every((i) => {
      const [w, h] = i.sizes.split('x').map(Number);
      const png = readFileSync(join(site, i.src));
      return png.readUInt32BE(16) === w && png.readUInt32BE(20) === h;
    });
    check(manifest.name === 'シオナギ' && manifest.orientation === 'landscape' && /^#/.test(manifest.theme_color) &&
          sizes.includes('192x192') && sizes.includes('512x512') && iconsThere,
          `the manifest names the game, asks for landscape, a theme colour and icons of 192 and 512 px (${sizes})`);
    // A copy of the site at an address of its own, to be rebuilt below.
    const copy = join(work, 'offline-site');
    rmSync(copy, {recursive: true, force: true});
    cpSync(site, copy, {recursive: true});
    let own = await serve(copy);
    const port = own.address().port;
    const address = `http://127.0.0.1:${port}/?test`;
    const context = browser.defaultBrowserContext();
    const cacheNames = (page) => page.evaluate(() => caches.keys());
    const visitOnce = async () => {
      const page = await context.newPage();
      await page.goto(address);
      await startGame(page);
      return page;
    };
    let page = await visitOnce();
    await page.evaluate(() => navigator.serviceWorker.ready);
    const buildName = (dir) => 'shionagi-' + /"id":"([0-9a-f]+)"/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];
    const first = buildName(copy);
    await waitFor(page, (name) => caches.has(name), first).catch(() => {});
    await page.close();
    // The server gone: the game starts all the same.
    own.closeAllConnections();
    await new Promise((r) => own.close(r));
    page = await context.newPage();
    const offline = await page.goto(address).then(() => startGame(page)).then(() => true, (e) => e.message);
    check(offline === true, `with the server gone, a second visit reaches the title (${offline})`);
    check(JSON.stringify(await cacheNames(page).catch(() => [])) === JSON.stringify([first]),
          `the build's files are kept under its own name (${first})`);
    await page.close();
    // A new build: another script (marked), the site finished again.
    writeFileSync(join(copy, 'shionagi.js'), readFileSync(join(copy, 'shionagi.js'), 'utf8') + ';window.shionagiMark = 2;\n');
    execFileSync('node', [new URL('../../tools/web/finish-site.mjs', import.meta.url).pathname,
                          new URL('../..', import.meta.url).pathname, copy]);
    const second = buildName(copy);
    own = await serve(copy, port);
    // The old build's page runs the old build whole while the new one is
    // kept; once it is closed, the next visit runs the new build, and only
    // its files are kept.
    page = await visitOnce();
    const oldMark = await page.evaluate(() => window.shionagiMark ?? null);
    await waitFor(page, () => navigator.serviceWorker.getRegistration().then((r) => r?.waiting != null), undefined, 60000)
        .catch(() => {});
    await page.close();
    page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/favicon.png`);  // any page of the site, to look into its caches
    await waitFor(page, (names) => caches.keys().then((k) => JSON.stringify(k) === names),
                  JSON.stringify([second]), 30000).catch(() => {});
    const names = await cacheNames(page);
    await page.close();
    page = await visitOnce();
    const newMark = await page.evaluate(() => window.shionagiMark ?? null);
    check(second !== first && oldMark === null && newMark === 2 && JSON.stringify(names) === JSON.stringify([second]),
          `a new build's worker replaces the old build's files whole (kept: ${names}; marks ${oldMark} then ${newMark})`);
    await page.close();
    own.close();
  }

  // --- A hidden tab is quiet, and goes on where it was -----------------------
  {
    const {page, context} = await newPage();
    await page.goto(`${origin}/?test`);
    await startGame(page);
    const state = () => page.evaluate(() => ({
      seen: document.visibilityState, sound: Module.SDL2?.audioContext?.state,
      updates: Module.shionagiFrames.updates}));
    await sleep(500);
    const before = await state();
    // Another tab in front hides this one.
    const other = await context.newPage();
    await other.bringToFront();
    await sleep(300);
    const hidden = await state();
    await sleep(1500);
    const stillHidden = await state();
    await page.bringToFront();
    await waitFor(page, (n) => Module.shionagiFrames.updates >= n + 30, stillHidden.updates);
    const shown = await state();
    check(before.sound === 'running' && hidden.seen === 'hidden' && stillHidden.sound === 'suspended',
          `a hidden tab's sound is suspended (${before.sound} → ${stillHidden.sound})`);
    check(stillHidden.updates - hidden.updates <= 1,
          `a hidden tab's game waits (${stillHidden.updates - hidden.updates} updates in 1.5 s hidden)`);
    check(shown.seen === 'visible' && shown.sound === 'running',
          `shown again, its sound goes on (${shown.sound})`);
    await context.close();
  }

  // --- Two tabs keep each other's changes ------------------------------------
  {
    const {page: a, context} = await newPage();
    const key = async (page, name) => {
      await page.keyboard.down(name);
      await sleep(150);
      await page.keyboard.up(name);
      await sleep(150);
    };
    // The pause menu opens on its last row; Down wraps to the music's row,
    // once more to the effects' row. Left lowers a level, Escape closes the
    // menu, which saves.
    const lower = async (page, downs, lefts = 1) => {
      await page.bringToFront();
      await sleep(300);
      const saves = await page.evaluate(() => Module.shionagiSaves ?? 0);
      await key(page, 'Escape');
      for (let i = 0; i < downs; ++i) await key(page, 'ArrowDown');
      for (let i = 0; i < lefts; ++i) await key(page, 'ArrowLeft');
      await key(page, 'Escape');
      await waitFor(page, (n) => (Module.shionagiSaves ?? 0) > n, saves);
    };
    const kept = async () => {
      const c = await context.newPage();
      await c.goto(`${origin}/?test`);
      await startGame(c);
      const text = await c.evaluate(() => Module.FS.readFile('/store/config/shionagi/settings.txt', {encoding: 'utf8'}));
      await c.close();
      return Object.fromEntries(text.split('\n').filter((l) => /^[a-z]/.test(l)).map((l) => l.split(' ')));
    };
    await a.goto(`${origin}/?test`);
    await startGame(a);
    await lower(a, 1);  // a kept settings file, as any player who changed one has
    const b = await context.newPage();
    await b.goto(`${origin}/?test`);
    await startGame(b);
    await lower(a, 1);  // A: music to 80 %
    await lower(b, 2);  // B, which still shows 90 %: effects to 90 %
    const both = await kept();
    check(both['music-volume'] === '80' && both['effect-volume'] === '90',
          `two tabs both keep their changes (${JSON.stringify(both)})`);
    await lower(b, 1, 2);  // B's own music change (90 % to 70 %), the newest, wins
    const newest = await kept();
    check(newest['music-volume'] === '70' && newest['effect-volume'] === '90',
          `the newest change of a key wins (${JSON.stringify(newest)})`);
    await context.close();

    // A tab that found no settings file changed only what its player
    // changed: its first save keeps the other tab's music.
    const fresh = await browser.createBrowserContext();
    const [c, d] = [await fresh.newPage(), await fresh.newPage()];
    for (const page of [c, d]) {
      await page.bringToFront();
      await page.goto(`${origin}/?test`);
      await startGame(page);
    }
    await lower(d, 1, 3);  // D: music to 70 %
    await lower(c, 2);  // C, which never had a file: effects to 90 %
    const text = await c.evaluate(() => Module.FS.readFile('/store/config/shionagi/settings.txt', {encoding: 'utf8'}));
    const firstSave = Object.fromEntries(text.split('\n').filter((l) => /^[a-z]/.test(l)).map((l) => l.split(' ')));
    check(firstSave['music-volume'] === '70' && firstSave['effect-volume'] === '90',
          `a tab without a file at its start wins only the keys it changed (${JSON.stringify(firstSave)})`);
    await fresh.close();
  }

  // --- Two tabs' lines read are kept together --------------------------------
  {
    const {page: a, context} = await newPage();
    const {page: b} = await newPage({context});
    const path = '/store/data/shionagi/seen-lines.txt';
    const linesOf = (text) => text.split('\n').slice(1, -2);  // a header, the keys, an end line
    // Each tab picks another character (the play-through test's first two
    // routes, from the title on) and clicks through its first story into
    // the battle, whose start saves the lines read. Both tabs open before
    // either saves; each plays while it is in front. The lines a tab's game
    // writes are taken as it hands them to the storage, before any merge.
    const open = async (page) => {
      await page.bringToFront();
      await page.goto(`${origin}/?test`);
      await startGame(page);
      await page.evaluate((p) => {
        const persist = Module.shionagiPersist;
        Module.shionagiPersist = (written) => {
          if (written === p) window.ownLines ??= Module.FS.readFile(p, {encoding: 'utf8'});
          persist(written);
        };
      }, path);
    };
    const played = async (page, route) => {
      const text = readFileSync(new URL(`route-${route}.script`, import.meta.url), 'utf8');
      const events = text.split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' '))
          .map(([f, ...rest]) => [Number(f), ...rest]).filter(([f]) => f <= 200);
      await page.bringToFront();
      await sleep(300);
      await page.evaluate((evs) => {
        const from = Module.shionagiFrames.updates;
        let next = 0, x = 0, y = 0;
        Module.shionagiBeforeFrame = (frame) => {
          for (; next < evs.length && from + evs[next][0] <= frame; ++next) {
            const [, kind, u, v] = evs[next];
            if (kind === 'move') [x, y] = [Number(u), Number(v)];
            const type = {move: 'mousemove', down: 'mousedown', up: 'mouseup'}[kind];
            Module.canvas.dispatchEvent(new MouseEvent(type, {clientX: x, clientY: y, button: 0,
                                                              buttons: kind === 'down' ? 1 : 0, bubbles: true}));
          }
        };
      }, events);
      await waitFor(page, () => window.ownLines !== undefined, undefined, 60000);
      await sleep(500);  // the save's transaction
      return linesOf(await page.evaluate(() => window.ownLines));
    };
    await open(a);
    await open(b);
    const ofA = await played(a, 1);
    const ofB = await played(b, 2);
    check(ofA.length > 0 && ofB.some((l) => !ofA.includes(l)) && ofA.some((l) => !ofB.includes(l)),
          `the two tabs read different lines (${ofA.length} and ${ofB.length})`);
    const union = new Set([...ofA, ...ofB]);
    for (const [name, page] of [['A', a], ['B', b]]) {
      await page.bringToFront();
      await page.goto(`${origin}/?test`);
      await startGame(page);
      const kept = linesOf(await page.evaluate((p) => Module.FS.readFile(p, {encoding: 'utf8'}), path));
      check(kept.length === union.size && kept.every((l) => union.has(l)),
            `tab ${name} reloaded has both tabs' lines as read (${kept.length} of ${union.size})`);
    }
    await context.close();
  }

  server.close();
} finally {
  await browser.close();
}
if (failures.length) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
