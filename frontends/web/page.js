// The page's side of the web front end (page.h): the calls out to the DOM that the module makes.
// A form is a <section> named by its window; lotto.css places and scales its controls from the
// custom properties set here, in CSS pixels.
mergeInto(LibraryManager.library, {
  $lottoText: function (pointer) {
    let end = pointer;
    while (HEAPU8[end]) ++end;
    return new TextDecoder().decode(HEAPU8.subarray(pointer, end));
  },

  $lottoForm__deps: ['$lottoText'],
  $lottoForm: function (name) {
    return document.getElementById(lottoText(name));
  },

  lotto_page_add_form__deps: ['$lottoText'],
  lotto_page_add_form: function (name, caption, width, height, background) {
    const form = document.createElement('section');
    form.id = lottoText(name);
    form.className = 'form';
    form.hidden = true;
    form.lottoCaption = lottoText(caption);
    form.lottoControls = [];
    form.style.setProperty('--width', width);
    form.style.setProperty('--height', height);
    form.style.backgroundColor = lottoText(background);
    // The caption, as a window's title bar gives it to a screen reader; the page's title shows it.
    const title = document.createElement('h1');
    title.id = form.id + '-caption';
    title.className = 'caption';
    title.textContent = form.lottoCaption;
    form.append(title);
    form.setAttribute('aria-labelledby', title.id);
    document.getElementById('lotto').append(form);
  },

  lotto_page_add_control__deps: ['$lottoText', '$lottoForm'],
  lotto_page_add_control: function (name, formNumber, place, kind, controlName, left, top, width, height, caption,
                                    fontFamily, fontPixels, bold, italic, background, accessibleName) {
    const tags = ['div', 'input', 'button', 'textarea'];
    const control = document.createElement(tags[kind]);
    const text = lottoText(caption);
    control.dataset.name = lottoText(controlName);
    const sizes = {'--left': left, '--top': top, '--width': width, '--height': height, '--size': fontPixels};
    for (const property in sizes) control.style.setProperty(property, sizes[property]);
    control.style.fontFamily = lottoText(fontFamily);
    control.style.fontWeight = bold ? 'bold' : 'normal';
    control.style.fontStyle = italic ? 'italic' : 'normal';
    const colour = lottoText(background);
    if (colour) {
      control.style.backgroundColor = colour;
      control.classList.add('filled');
    }
    const label = lottoText(accessibleName);
    if (label) control.setAttribute('aria-label', label);
    if (control instanceof HTMLButtonElement) {
      control.type = 'button';
      control.textContent = text;
      control.addEventListener('click', () => _lotto_click(formNumber, place));
    } else if (control instanceof HTMLInputElement || control instanceof HTMLTextAreaElement) {
      control.value = text;
      control.spellcheck = false;
      control.autocomplete = 'off';
    } else {
      control.textContent = text;
    }
    const form = lottoForm(name);
    form.append(control);
    form.lottoControls[place] = control;
  },

  lotto_page_show_form__deps: ['$lottoForm'],
  lotto_page_show_form: function (name, focusPlace) {
    const form = lottoForm(name);
    form.hidden = false;
    document.title = form.lottoCaption;
    // Without scrolling to it, which would lay the page out now rather than with the first paint.
    if (focusPlace >= 0) form.lottoControls[focusPlace].focus({preventScroll: true});
    document.dispatchEvent(new Event('lotto-shown')); // for offline.js
    return form.isConnected && form.checkVisibility() ? 1 : 0;
  },

  lotto_page_hide_form__deps: ['$lottoForm'],
  lotto_page_hide_form: function (name) {
    const form = lottoForm(name);
    form.hidden = true;
    return form.checkVisibility() ? 0 : 1;
  },

  lotto_page_remove_form__deps: ['$lottoForm'],
  lotto_page_remove_form: function (name) {
    lottoForm(name).remove();
    return lottoForm(name) ? 0 : 1;
  },

  lotto_page_set_value__deps: ['$lottoText', '$lottoForm'],
  lotto_page_set_value: function (name, place, text) {
    const box = lottoForm(name).lottoControls[place];
    const value = lottoText(text);
    box.value = value;
    return box.value === value ? 1 : 0;
  },

  lotto_page_tell_failure__deps: ['$lottoText'],
  lotto_page_tell_failure: function (message) {
    document.getElementById('failure').textContent = lottoText(message);
  },

  lotto_page_end: function (status) {
    for (const form of document.querySelectorAll('#lotto > .form')) form.remove();
    const ended = document.getElementById('ended');
    ended.hidden = false;
    document.title = 'Lotto 2.0';
    ended.querySelector('a').focus();
    if (status === 0) window.close();
  },
});
