// The page's loading: the game's files downloaded with the bytes shown of
// how many, checked, and handed to the game (shionagi.js) ready to run. Any
// failure is said on the page in words a player can act on, with a retry
// where one can help, instead of a bar that stands still. The build writes
// in the files' sizes (tools/web/finish-site.mjs).
'use strict';
(function () {
  const kBuild = {/*BUILD*/};
  const sizes = kBuild.sizes || {};
  const Module = window.Module;
  const kScript = 'shionagi.js', kWasm = 'shionagi.wasm', kData = 'shionagi.data';

  // --- What a player reads when something goes wrong --------------------------
  const kMessages = {
    notFound: (file) => `ゲームのファイル（${file}）が見つかりませんでした。しばらくしてから、もう一度お試しください。`,
    cut: (file) => `読み込みが途中で止まりました（${file}）。通信を確かめて、もう一度お試しください。`,
    corrupt: (file) => `ゲームのファイル（${file}）が壊れて届きました。もう一度読み込むと直ることがあります。`,
    noWebGL2: () => 'このブラウザでは WebGL 2 が使えないため、遊べません。新しいブラウザでお試しください。',
    noWasm: () => 'このブラウザでは WebAssembly が使えないため、遊べません。新しいブラウザでお試しください。',
    stopped: () => 'ゲームが止まってしまいました。ページを読み込み直してください。',
    storage: () => 'このブラウザでは設定と読んだ文章を保存できません。このまま遊べますが、ページを閉じると忘れてしまいます。',
  };
  // What each kind offers: a retry of the downloads, a reload, or going on.
  const kAnswers = {notFound: 'retry', cut: 'retry', corrupt: 'retry', stopped: 'reload', storage: 'goOn'};

  class LoadFailure extends Error {
    constructor(kind, file) {
      super(`${kind} ${file || ''}`);
      this.kind = kind;
      this.file = file;
    }
  }

  let shown = null;
  // Shows a failure (the first one while one is shown); `kind` names it for
  // the page's tests as data-kind.
  function say(kind, file) {
    if (shown && shown.dataset.kind !== 'storage') return;
    if (shown) shown.remove();
    const veil = document.createElement('div');
    veil.className = 'failure-veil';
    veil.dataset.kind = kind;
    veil.id = 'failure';
    const panel = document.createElement('div');
    panel.className = 'failure-panel';
    panel.setAttribute('role', 'alertdialog');
    const text = document.createElement('p');
    text.textContent = kMessages[kind](file);
    panel.append(text);
    const answer = kAnswers[kind];
    if (answer) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = answer === 'goOn' ? 'このまま遊ぶ' : answer === 'reload' ? '読み込み直す' : 'もう一度';
      button.addEventListener('click', () => {
        veil.remove();
        shown = null;
        if (answer === 'retry') {
          document.getElementById('progress').hidden = false;
          load();
        }
        else if (answer === 'reload') location.reload();
      });
      panel.append(button);
    }
    veil.append(panel);
    document.body.append(veil);
    shown = veil;
    if (kind !== 'storage') document.getElementById('progress').hidden = true;
  }
  function fail(error) {
    if (error instanceof LoadFailure) say(error.kind, error.file);
    else say('stopped');
  }

  // --- The bar: bytes arrived of bytes in all ------------------------------------
  const arrived = {};
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  function count(file, bytes) {
    arrived[file] = (arrived[file] || 0) + bytes;
    const done = Object.values(arrived).reduce((a, b) => a + b, 0);
    const fill = document.querySelector('#progress .fill');
    const label = document.querySelector('#progress .label');
    if (!total) return;
    fill.style.width = Math.min(100, 100 * done / total).toFixed(1) + '%';
    const mb = (n) => (n / 1e6).toFixed(1);
    label.textContent = done < total ? `読み込み中… ${mb(done)} / ${mb(total)} MB` : '準備中…';
  }

  // --- Downloads -----------------------------------------------------------------
  async function respond(file) {
    let response;
    try {
      response = await fetch(file);
    } catch (e) {
      throw new LoadFailure('cut', file);
    }
    if (response.status === 404 || response.status === 410) throw new LoadFailure('notFound', file);
    if (!response.ok) throw new LoadFailure('cut', file);
    arrived[file] = 0;
    return response;
  }

  // The data whole, in one buffer of the size the build made it: a shorter
  // or longer one (a cut download, a server's error page) is broken.
  async function downloadData(file) {
    const response = await respond(file);
    const size = sizes[file];
    const bytes = new Uint8Array(size);
    let at = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        if (at + value.length > size) throw new LoadFailure('corrupt', file);
        bytes.set(value, at);
        at += value.length;
        count(file, value.length);
      }
    } catch (e) {
      throw e instanceof LoadFailure ? e : new LoadFailure('cut', file);
    }
    if (at !== size) throw new LoadFailure('corrupt', file);
    return bytes.buffer;
  }

  // Compiled while it arrives, its bytes counted on the way.
  async function compileWasm(file) {
    const response = await respond(file);
    const counted = new Response(response.body.pipeThrough(new TransformStream({
      transform(chunk, out) {
        count(file, chunk.length);
        out.enqueue(chunk);
      },
    })), {headers: {'Content-Type': 'application/wasm'}});
    try {
      return await (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(counted)
                                                   : WebAssembly.compile(await counted.arrayBuffer()));
    } catch (e) {
      throw new LoadFailure(e instanceof WebAssembly.CompileError ? 'corrupt' : 'cut', file);
    }
  }

  // The game's script arrives with the rest (and waits in the browser's
  // cache), its bytes counted.
  async function downloadScript(file) {
    const response = await respond(file);
    try {
      count(file, (await response.arrayBuffer()).byteLength);
    } catch (e) {
      throw new LoadFailure('cut', file);
    }
  }
  // It runs once the data it unpacks at its start is here. A script that
  // fails to load says nothing of why: asking again tells.
  let script = null;
  function runScript() {
    if (script) return;
    script = document.createElement('script');
    script.src = kScript;
    script.onerror = () => {
      script.remove();
      script = null;
      fetch(kScript, {method: 'HEAD', cache: 'no-store'}).then(
          (r) => say(r.status === 404 || r.status === 410 ? 'notFound' : 'cut', kScript),
          () => say('cut', kScript));
    };
    document.body.append(script);
  }

  // Each download once; a failed one is tried again on the next load().
  const pending = {};
  function once(file, how) {
    if (!pending[file]) {
      pending[file] = how(file).catch((e) => {
        delete pending[file];
        arrived[file] = 0;
        throw e;
      });
    }
    return pending[file];
  }

  let data = null, wasm = null, asked = null;
  function instantiate() {
    if (!asked || !wasm) return;
    const {imports, receive} = asked;
    asked = null;
    WebAssembly.instantiate(wasm, imports).then((instance) => {
      receive(instance, wasm);
      keepOffline();
    }, () => say('stopped'));
  }
  // The game asks for its compiled code (instantiateWasm) and its data
  // (getPreloadedPackage, while its script runs) through these.
  Module.instantiateWasm = (imports, receive) => {
    asked = {imports, receive};
    instantiate();
    return {};
  };
  Module.getPreloadedPackage = () => {
    // The game's files keep the bytes; the page lets go of them.
    const bytes = data;
    data = null;
    return bytes;
  };
  Module.onAbort = () => say('stopped');
  // The game cannot start (platform/sdl/sdl_kit_browser.cpp): without a
  // WebGL 2 context, most often.
  Module.shionagiCannotStart = () => {
    say(document.createElement('canvas').getContext('webgl2') ? 'stopped' : 'noWebGL2');
  };

  // After one visit the game starts without a network (sw.js). Asked for
  // once this page has all its files, so that it never runs a mix of two
  // builds' files.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  function load() {
    const scriptHere = once(kScript, downloadScript);
    Promise.all([once(kData, downloadData), scriptHere]).then(([buffer]) => {
      data = buffer;
      runScript();
    }).catch(fail);
    once(kWasm, compileWasm).then((module) => {
      wasm = module;
      instantiate();
    }).catch(fail);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') say('noWasm');
  else if (typeof WebGL2RenderingContext === 'undefined') say('noWebGL2');
  else load();

  // The browser's storage refused (platform/web/store.js): the game goes on
  // and forgets when the page closes.
  Module.shionagiStorageRefused = () => say('storage');
})();
