// The page's start, at the beginning of lotto.js (--pre-js): the page is served with the main
// window's form, so the module runs its main() only once the browser has painted that, rather
// than holding up the first paint with its own start. A page that is not shown paints nothing:
// it starts after a tenth of a second all the same.
Module['preRun'] = [() => {
  let started = false;
  const start = () => {
    if (!started) {
      started = true;
      Module['removeRunDependency']('first paint');
    }
  };
  Module['addRunDependency']('first paint');
  requestAnimationFrame(() => setTimeout(start));
  setTimeout(start, 100);
}];
