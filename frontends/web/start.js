// The page's start, at the beginning of lotto.js (--pre-js). The page is served with the main
// window's form prerendered, so the module runs its main() only once the browser has painted that
// form in its faces, rather than holding up that paint with its own start: when the faces have
// loaded, after the next frame. A hidden page paints no frame, and starts as soon as its faces are
// there.
// Here too the page's one click listener: a press on a form's button goes to the module's form of
// it (lottoForm, page.js) while that is loaded. The prerendered form's buttons are disabled until
// this script runs; a press from then on, before the module has run its main(), is kept, and
// carried out in order once it has.
{
  const page = document.getElementById('lotto');
  const kept = [];
  let started = false;
  const press = button => {
    const form = button.closest('.form').lottoForm;
    if (form) _lotto_click(form, Number(button.dataset.place));
  };
  page.addEventListener('click', event => {
    const button = event.target.closest('.form button[data-place]');
    if (button && started) press(button);
    else if (button) kept.push(button);
  });
  for (const button of page.querySelectorAll('.form[data-prerendered] button')) button.disabled = false;

  Module['preRun'] = [() => {
    Module['addRunDependency']('first paint');
    const start = () => Module['removeRunDependency']('first paint');
    document.fonts.ready.then(() => document.hidden ? start() : requestAnimationFrame(() => setTimeout(start)));
  }];
  Module['postRun'] = [() => {
    started = true;
    for (const button of kept) press(button);
  }];
}
