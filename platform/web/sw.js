// The game's files kept in the browser for play without a network. Each
// build's files are kept under a name of their own (the build writes in its
// name and files, tools/web/finish-site.mjs). A new build's worker keeps its
// files whole before it takes over, and takes over only once no page of the
// old build is open: every page runs one build's files, never a mix. Then
// the old build's files are deleted.
'use strict';
const kBuild = {/*BUILD*/};
const kCache = 'shionagi-' + kBuild.id;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kBuild.files)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((n) => n.startsWith('shionagi-') && n !== kCache).map((n) => caches.delete(n)))));
});

// The build's own files from the kept copy; anything else from the network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!kBuild.files.includes(name)) return;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(name)).then((kept) => kept || fetch(event.request)));
});
