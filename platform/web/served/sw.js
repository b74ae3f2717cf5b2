"use strict";
// Keeps every file of the served page at the first visit, so that it opens
// without the server; a new page on the server comes with a new list, which
// the browser takes in the background and uses from the next opening on.
const KEPT = "wavebend-/*VERSION*/";
const FILES = /*FILES*/[];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("wavebend-") && name !== KEPT)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept file first, whatever the address's ?lang= or #; the server for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(KEPT)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
