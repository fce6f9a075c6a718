#pragma once

// The tests' expected data (tests/support/expected_windows.h) in Qt's types.
#include "tests/support/expected_windows.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace lotto::expected {

inline QString qs(const std::string &text) { return QString::fromStdString(text); }

inline QRect qRect(const Place &place) { return {place.left, place.top, place.width, place.height}; }

inline QColor qColour(const Colour &colour) { return {colour.red, colour.green, colour.blue}; }

// Where control `name` of `window` lies, in layout pixels.
inline QRect placeOf(std::string_view window, std::string_view name) { return qRect(control(window, name).place); }

// A window's client size, and its picture's size, in layout pixels.
inline QSize sizeOf(std::string_view window) { return qRect(expected::window(window).place).size(); }
inline QSize pictureSizeOf(std::string_view window) { return qRect(picture(window).place).size(); }

// The window's background colour.
inline QColor backgroundOf(std::string_view window) { return qColour(*expected::window(window).colour); }

} // namespace lotto::expected
