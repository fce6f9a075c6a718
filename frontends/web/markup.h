#pragma once

#include "program/window_description.h"

#include <string>

namespace lotto {

// A window's form as the page holds it, written from its table: the markup of its section and
// controls, and the style that places them. The module adds the markup to the page at each load;
// the build writes both into the site (the main window's markup into index.html, so that the
// browser paints the window with the page, before the module takes it over).

// The form's section (#name), with the caption as a heading, then every control in the window's
// reading order (tab_order.h), so that Tab and a screen reader's reading go alike. Each control
// says its name (data-name) and its place in the table (data-place).
std::string formMarkup(const WindowDescription &description);
// The same, prerendered into index.html: marked data-prerendered until the module takes it over,
// its buttons disabled, and so read, until the page's script has taken them over.
std::string prerenderedFormMarkup(const WindowDescription &description);

// CSS rules for the form (#name) and each of its controls: size and place in CSS pixels (twips at
// 96 dots per inch), face, weight, slant and size, background colour.
std::string formStyle(const WindowDescription &description);
// The rules that place the form and its controls on a touch screen instead: size, place and size
// of text, from one of the window's touch layouts, upright or sideways; lotto.css holds each in
// the rule of the screens it serves.
std::string touchStyle(const WindowDescription &description, const TouchLayout &layout);

} // namespace lotto
