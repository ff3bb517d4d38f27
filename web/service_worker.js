// Keeps the browser game playable offline: the first visit stores every file of this build, and
// later visits are served from that store, online or not. BUILD is written by the build
// (cmake/web_publish.cmake) from the files' contents, so a new build is a new service worker:
// the browser installs it at the next visit and it replaces the old build's files.
const BUILD = "@BUILD@";
const STORE = "numberrun-" + BUILD;
const FILES = [
  "numberrun.html", "numberrun.js", "numberrun.wasm", "numberrun.data",
  "manifest.webmanifest", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("numberrun-") && name !== STORE;
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(STORE)
      .then((store) => store.match(event.request, { ignoreSearch: true }))
      .then((stored) => stored || fetch(event.request)));
});
