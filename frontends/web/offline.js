// The page's side of working offline. Once the first window has painted, so that nothing of it
// delays that paint, the page registers the site's worker (sw.js), which keeps every file of its
// version, and looks for a new version. A new version's worker waits until it holds all of its
// files; then this page, which by then has everything it runs, lets it take over: the next load
// is the new version whole.
async function lottoWorkOffline() {
  let registration;
  try {
    registration = await navigator.serviceWorker.register('sw.js');
  } catch (error) {
    // Where the browser refuses the worker (private browsing, storage turned off), the page runs on,
    // without working offline.
    console.warn('Lotto will not work offline here:', error);
    return;
  }
  await document.fonts.ready;
  // A first worker takes over by itself; a new version's, from this page, once it holds all its files.
  const takeOverOnceInstalled = worker => {
    if (!worker) return;
    const takeOver = () => {
      if (worker.state === 'installed' && registration.active) worker.postMessage('take-over');
    };
    worker.addEventListener('statechange', takeOver);
    takeOver();
  };
  registration.addEventListener('updatefound', () => takeOverOnceInstalled(registration.installing));
  takeOverOnceInstalled(registration.installing);
  takeOverOnceInstalled(registration.waiting);
  // At each start, not only when the browser itself looks: a new build is fetched while this one runs.
  registration.update();
}

// At the start of lotto.js (--pre-js): listening before the module can show a window.
if ('serviceWorker' in navigator) {
  document.addEventListener('lotto-shown', () => requestAnimationFrame(() => setTimeout(lottoWorkOffline)),
                            {once: true});
}
