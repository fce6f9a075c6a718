#pragma once

#include <QString>

class QWidget;

namespace lotto {

struct WindowDescription;

// The faces a bare window is drawn in.
enum class BareFaces {
    Default,  // Qt's default font throughout
    StandIns, // each control and the window in the free face lotto shows where the Windows faces
              // are missing, at the table's size and style, the faces named directly
};

// The floor for a window: a plain QWidget with plain Qt controls of the same kinds, places and
// captions as the window's, and nothing else: no colours, picture, alignment or names, and the
// faces `faces` says. The window itself is called by bareWindowName(), for a PaintWatch.
QWidget *makeBareWindow(const WindowDescription &description, BareFaces faces = BareFaces::Default);

// "Bare" and the window's name: "BareLottoOrvel".
QString bareWindowName(const WindowDescription &description);

// Moves a bare window to the right of where ours open, so that on a display neither uncovers the
// other when both are on screen.
void placeBesideOurs(QWidget &bareWindow);

} // namespace lotto
