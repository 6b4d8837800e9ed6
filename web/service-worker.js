// Keeps the site for use without the network: every file of this build in a cache named by
// the build, taken from there first. A new build is a new worker (its name below changes),
// which fills its own cache and then drops those of the builds before it.
// web/build.sh fills in the name of the build and its files.
const cacheName = 'roots-of-polynomials-@BUILD@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    // Asked of the server again, but taken from the browser's cache where it is unchanged:
    // the page has just fetched the module.
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('roots-of-polynomials-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  if (address.origin !== self.location.origin || (request.method !== 'GET' && request.method !== 'HEAD')) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // A page's address may carry ?keys= or ?display=; the page is the same. A chaining asks
    // with HEAD whether the next page is there.
    const kept = await cache.match(address.pathname.endsWith('/') ? address.pathname + 'index.html' : request,
                                   { ignoreSearch: true, ignoreMethod: true });
    if (!kept) return fetch(request);
    if (request.method === 'HEAD') return new Response(null, { status: kept.status, headers: kept.headers });
    return kept;
  })());
});
