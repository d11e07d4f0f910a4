// Keeps one whole build of the game so it starts and plays with the network off. A new build is
// fetched whole into a cache of its own while the old one goes on playing; the page hands over to
// it on the next visit, before it loads any file, so no page ever mixes files of two builds.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'skrumble-' + BUILD;

self.addEventListener('install', (e) => {
  // The HTTP cache could still hold the old build's files: each is checked with the server, which
  // sends it again only when it changed, so the first visit's download is not paid twice.
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('skrumble-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page asks for this only before it has loaded anything of its own build.
self.addEventListener('message', (e) => {
  if (e.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  const scope = new URL(self.registration.scope);
  // The leaderboard and anything outside the game's folder go to the network as they are.
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname) ||
      url.pathname.startsWith(scope.pathname + 'api/')) return;
  const key = req.mode === 'navigate' ? new URL('index.html', scope).href : req;
  e.respondWith(caches.open(CACHE)
    .then((c) => c.match(key))
    .then((hit) => hit || fetch(req)));
});
