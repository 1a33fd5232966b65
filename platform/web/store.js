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
    removeRunDependency('shionagi-store');
  });
});

// Called after each whole write (file_store.cpp). One save at a time; a
// write during a save is saved after it.
(function () {
  let saving = false, again = false, saidFailure = false;
  Module['shionagiPersist'] = function persist() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error && !saidFailure) {
        saidFailure = true;
        err('shionagi: the browser\'s storage: not saved (' + error + ')');
        if (Module['shionagiStorageRefused']) Module['shionagiStorageRefused']();
      }
      Module['shionagiSaves'] = (Module['shionagiSaves'] || 0) + 1;  // read by the tests
      if (again) {
        again = false;
        persist();
      }
    });
  };
})();
