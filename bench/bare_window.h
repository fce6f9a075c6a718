#pragma once

#include <QString>

struct WindowDescription;
class QWidget;

// The floor for a window: a plain QWidget with plain Qt controls of the same kinds, places and
// captions as the window's, and nothing else: no fonts, colours, picture, alignment or names.
// The window itself is called by bareWindowName(), for a PaintWatch.
QWidget *makeBareWindow(const WindowDescription &description);

// "Bare" and the window's name: "BareLottoOrvel".
QString bareWindowName(const WindowDescription &description);

// Moves a bare window to the right of where ours open, so that on a display neither uncovers the
// other when both are on screen.
void placeBesideOurs(QWidget &bareWindow);
