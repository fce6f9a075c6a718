// The page's side of working offline. Once the first window has painted, so that nothing of it
// delays that paint, the page registers the site's worker (sw.js), which keeps every file of its
// version. A new version's worker waits until it holds all of its files; then this page, which by
// then has everything it runs, lets it take over: the next load is the new version whole.
'use strict';

async function lottoWorkOffline() {
  const registration = await navigator.serviceWorker.register('sw.js');
  await document.fonts.ready;
  const takeOver = worker => worker.postMessage('take-over');
  if (registration.waiting && registration.active) takeOver(registration.waiting);
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && registration.active) takeOver(worker);
    });
  });
}

if ('serviceWorker' in navigator) {
  document.addEventListener('lotto-shown', () => requestAnimationFrame(() => setTimeout(lottoWorkOffline)),
                            {once: true});
}
