// The settings and the lines read are files under the XDG folders, as on the
// desktop (platform/file_store.*). In the browser those folders live in the
// page's IndexedDB: read in before the game starts, saved after each write.
// Included with --pre-js: Module is the page's, the rest is Emscripten's.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  const folders = {XDG_CONFIG_HOME: '/store/config', XDG_DATA_HOME: '/store/data'};
  for (const name in folders) {
    ENV[name] = folders[name];
    FS.mkdirTree(folders[name]);
    FS.mount(IDBFS, {}, folders[name]);
  }
  // The game starts (and reads them) once they are filled.
  addRunDependency('shionagi-store');
  FS.syncfs(true, function (error) {
    // A browser may refuse its storage (a private window): the game then
    // remembers for this visit only.
    if (error) {
      err('shionagi: the browser\'s storage cannot be read (' + error + '), nothing is kept');
      if (Module['shionagiStorageRefused']) Module['shionagiStorageRefused']();
    }
    else Module['shionagiNoteLoaded']();
    removeRunDependency('shionagi-store');
  });
});

// Called after each whole write (file_store.cpp) with the file written.
// Another tab of the same game may have saved since this one loaded, so a
// save is merged, in one transaction of the database (which orders the
// tabs' saves), with what the database holds now: the settings key by key,
// a key this tab changed since it last saw the file winning (it is the
// newest change), every other key kept as stored; the lines read as the
// union of both. One file is written per save, and no other file is
// touched (a whole-folder sync would delete what another tab added).
(function () {
  const decoder = new TextDecoder(), encoder = new TextEncoder();
  // What this tab's game last wrote or read, per file: its changes are the
  // differences from it.
  const known = {};
  let saidFailure = false;
  function refused(error) {
    if (saidFailure) return;
    saidFailure = true;
    err('shionagi: the browser\'s storage: not saved (' + error + ')');
    if (Module['shionagiStorageRefused']) Module['shionagiStorageRefused']();
  }
  // Once the storage was read in: what the game reads.
  Module['shionagiNoteLoaded'] = function () {
    for (const folder of ['/store/config/shionagi', '/store/data/shionagi']) {
      let names = [];
      try {
        names = FS.readdir(folder);
      } catch (e) {
        continue;
      }
      for (const name of names) {
        const path = folder + '/' + name;
        if (FS.isFile(FS.stat(path).mode)) known[path] = FS.readFile(path, {encoding: 'utf8'});
      }
    }
  };

  // "name value" lines after the comment lines; null when a line is not one.
  function settingsOf(text) {
    const lines = text.split('\n').filter((l) => l !== '');
    const head = lines.filter((l) => l.startsWith('#'));
    const keys = new Map();
    for (const line of lines.filter((l) => !l.startsWith('#'))) {
      const space = line.indexOf(' ');
      if (space <= 0 || keys.has(line.slice(0, space))) return null;
      keys.set(line.slice(0, space), line.slice(space + 1));
    }
    return {head, keys};
  }
  // A file this tab's game did not find: what it started from instead (its
  // defaults), so that its first save, too, wins only where it changed.
  Module['shionagiNoteUnkept'] = function (path, text) {
    if (!(path in known)) known[path] = text;
  };

  function mergeSettings(base, mine, theirs) {
    const m = settingsOf(mine), t = settingsOf(theirs), b = base === undefined ? null : settingsOf(base);
    if (!m || !t) return mine;
    const out = new Map(t.keys);
    for (const [key, value] of m.keys) {
      // With nothing to tell this tab's changes by, what it writes is what it chose.
      if (!b || b.keys.get(key) !== value || !out.has(key)) out.set(key, value);
    }
    return [...m.head, ...[...out].map(([k, v]) => k + ' ' + v)].join('\n') + '\n';
  }
  // The header, the sorted keys, the end line.
  function mergeSeenLines(mine, theirs) {
    const body = (text) => {
      const lines = text.split('\n');
      return lines.length >= 3 && lines[lines.length - 1] === '' ? lines.slice(1, -2) : null;
    };
    const m = body(mine), t = body(theirs);
    if (!m || !t) return mine;
    const lines = mine.split('\n');
    const keys = [...new Set([...m, ...t])].sort();
    return [lines[0], ...keys, lines[lines.length - 2]].join('\n') + '\n';
  }
  function merged(path, mine, theirs) {
    if (theirs === null || theirs === mine) return mine;
    if (path.endsWith('/settings.txt')) return mergeSettings(known[path], mine, theirs);
    if (path.endsWith('/seen-lines.txt')) return mergeSeenLines(mine, theirs);
    return mine;
  }

  Module['shionagiPersist'] = function persist(path) {
    const mount = ['/store/config', '/store/data'].find((m) => path.startsWith(m + '/'));
    if (!mount) return;
    const mine = FS.readFile(path, {encoding: 'utf8'});
    IDBFS.getDB(mount, function (error, db) {
      if (error) return refused(error);
      let text = mine;
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return refused(e);
      }
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const request = store.get(path);
      request.onsuccess = function () {
        const entry = request.result;
        text = merged(path, mine, entry && entry.contents ? decoder.decode(entry.contents) : null);
        const now = new Date();
        // The folders up to the file, as the next load recreates them.
        for (let dir = path.slice(0, path.lastIndexOf('/')); dir.length > mount.length;
             dir = dir.slice(0, dir.lastIndexOf('/')))
          store.put({timestamp: now, mode: FS.stat(dir).mode}, dir);
        store.put({timestamp: now, mode: FS.stat(path).mode, contents: encoder.encode(text)}, path);
      };
      transaction.oncomplete = function () {
        known[path] = mine;
        // This tab's copy as stored, should the game read it again.
        if (text !== mine) FS.writeFile(path, text);
        Module['shionagiSaves'] = (Module['shionagiSaves'] || 0) + 1;  // read by the tests
      };
      transaction.onerror = function () {
        refused(transaction.error);
      };
    });
  };
})();
