// The page's start, at the beginning of lotto.js (--pre-js). The page is served with the main
// window's form, so the module runs its main() only once the browser has painted that form in
// its faces, rather than holding up that paint with its own start: when the faces have loaded,
// after the next frame. A hidden page paints no frame, and starts as soon as its faces are there.
Module['preRun'] = [() => {
  Module['addRunDependency']('first paint');
  const start = () => Module['removeRunDependency']('first paint');
  document.fonts.ready.then(() => document.hidden ? start() : requestAnimationFrame(() => setTimeout(start)));
}];
