// The service worker: keeps the page's files in a cache of this build's own, so that the page
// opens offline once it has been opened. The build's version and file list are filled in when
// the folder is assembled (packaging/web-folder.sh).
const CACHE = "orvanta-@CACHE_VERSION@";
const FILES = [@CACHE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

// The caches of other builds go when this one takes over.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("orvanta-") &&
                                                        name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache; anything else goes to the network as it would.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true })
    .then((cached) => cached || fetch(request)));
});
