// The page's side of the web front end (page.h): the calls out to the DOM that the module makes.
// Texts come from the module as UTF-8, read with emscripten's UTF8ToString (an exported runtime
// method, so that every emscripten keeps it in lotto.js).
// A form is a <section> named by its window, as the module writes it (markup.h); lotto.css places
// and scales its controls. While it is loaded it holds the module's form of it (lottoForm), to
// which start.js reports its buttons' clicks.
mergeInto(LibraryManager.library, {
  $lottoForm: function (name) {
    return document.getElementById(UTF8ToString(name));
  },

  $lottoControl: function (form, place) {
    return form.lottoControls[place];
  },

  // Gone from the page, and no click reaches the module's form any more.
  $lottoRemove: function (form) {
    form.lottoForm = 0;
    form.remove();
  },

  lotto_page_add_form__deps: ['$lottoForm'],
  lotto_page_add_form: function (name, caption, markup, moduleForm) {
    let form = lottoForm(name);
    if (form && form.hasAttribute('data-prerendered')) {
      form.removeAttribute('data-prerendered');
    } else {
      document.getElementById('lotto').insertAdjacentHTML('beforeend', UTF8ToString(markup));
      form = lottoForm(name);
    }
    form.hidden = true;
    form.lottoCaption = UTF8ToString(caption);
    form.lottoControls = [];
    for (const control of form.querySelectorAll('[data-place]')) form.lottoControls[control.dataset.place] = control;
    form.lottoForm = moduleForm;
  },

  lotto_page_show_form__deps: ['$lottoForm', '$lottoControl'],
  lotto_page_show_form: function (name, focusPlace) {
    const form = lottoForm(name);
    form.hidden = false;
    document.title = form.lottoCaption;
    if (focusPlace >= 0) {
      const control = lottoControl(form, focusPlace);
      // On a touch screen the on-screen keyboard opens only when the user touches the box.
      if (control.matches('input, textarea') && matchMedia('(pointer: coarse)').matches) {
        control.inputMode = 'none';
        control.addEventListener('pointerdown', () => control.removeAttribute('inputmode'), {once: true});
      }
      // Without scrolling to it, which would lay the page out now rather than with the first paint.
      control.focus({preventScroll: true});
    }
    document.dispatchEvent(new Event('lotto-shown')); // for offline.js
    return form.isConnected && form.getClientRects().length > 0 ? 1 : 0;
  },

  lotto_page_hide_form__deps: ['$lottoForm'],
  lotto_page_hide_form: function (name) {
    const form = lottoForm(name);
    form.hidden = true;
    return form.getClientRects().length > 0 ? 0 : 1;
  },

  lotto_page_remove_form__deps: ['$lottoForm', '$lottoRemove'],
  lotto_page_remove_form: function (name) {
    lottoRemove(lottoForm(name));
    return lottoForm(name) ? 0 : 1;
  },

  lotto_page_set_value__deps: ['$lottoForm', '$lottoControl'],
  lotto_page_set_value: function (name, place, text) {
    const box = lottoControl(lottoForm(name), place);
    const value = UTF8ToString(text);
    box.value = value;
    return box.value === value ? 1 : 0;
  },

  lotto_page_tell_failure: function (message) {
    document.getElementById('failure').textContent = UTF8ToString(message);
  },

  lotto_page_end__deps: ['$lottoRemove'],
  lotto_page_end: function (status) {
    for (const form of document.querySelectorAll('#lotto > .form')) lottoRemove(form);
    const ended = document.getElementById('ended');
    ended.hidden = false;
    document.title = 'Lotto 2.0';
    ended.querySelector('a').focus();
    if (status === 0) window.close();
  },
});
