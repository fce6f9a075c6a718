#pragma once

// The calls out to the page, each a small JavaScript function of page.js (an emscripten library),
// and the one call back in. A form is found by its window's name, a control by its place in the
// window's table; texts are UTF-8.

namespace lotto {
class WebForm;
}

extern "C" {

// A hidden form of the window `name` holding `markup` (markup.h), whose buttons' clicks the page
// reports as lotto_click(form, place) while it is loaded; `caption` becomes the page's title when
// it shows. Where index.html was prerendered with that window's form and it has not loaded yet,
// that form is the one.
void lotto_page_add_form(const char *name, const char *caption, const char *markup, lotto::WebForm *form);

// Non-zero once the form shows and is the page's title; the control at `focusPlace` then has the
// focus.
int lotto_page_show_form(const char *name, int focusPlace);
// Non-zero once the form is off the screen.
int lotto_page_hide_form(const char *name);
// Non-zero once the form and its controls are gone from the page; no click reaches the form any
// more.
int lotto_page_remove_form(const char *name);
// Non-zero when the control at `place` shows exactly `text` afterwards.
int lotto_page_set_value(const char *name, int place, const char *text);

// The page says `message` where it says that Lotto has ended.
void lotto_page_tell_failure(const char *message);
// Every form gone, the page says that Lotto has ended, with a way to start again; after "END
// Lotto" (status 0) the window also closes where the browser lets a page close itself.
void lotto_page_end(int status);

// From the page: control `place` of `form` was clicked.
void lotto_click(lotto::WebForm *form, int place);
}
