// The page's start, at the beginning of lotto.js (--pre-js). The page is served with the main
// window's form, so the module runs its main() only once the browser has painted that form in
// its faces, rather than holding up that paint with its own start: when the faces have loaded,
// after the next frame. A hidden page paints no frame, and starts as soon as its faces are there.
// The prerendered form's buttons are disabled until this script runs; from then on a press on one
// is kept, and carried out in order once the module has taken the form over.
{
  const prerendered = document.querySelector('.form[data-prerendered]');
  const pressed = [];
  const keep = event => {
    const button = event.target.closest('button[data-place]');
    if (button) pressed.push(button);
  };
  prerendered.addEventListener('click', keep);
  for (const button of prerendered.querySelectorAll('button')) button.disabled = false;

  Module['preRun'] = [() => {
    Module['addRunDependency']('first paint');
    const start = () => Module['removeRunDependency']('first paint');
    document.fonts.ready.then(() => document.hidden ? start() : requestAnimationFrame(() => setTimeout(start)));
  }];
  Module['postRun'] = [() => {
    prerendered.removeEventListener('click', keep);
    for (const button of pressed) button.click();
  }];
}
