/*
 * Builds the plain Qt counterpart of a lotto window from the same WindowDescription table.
 * makeBareWindow() makes one child widget per control, converts twips to pixels, and sets fonts
 * only for BareFaces::StandIns. The object name it gives the window is the one a PaintWatch has to
 * be told to wait for.
 */
#include "bench/bare_window.h"

#include "program/faces.h"
#include "program/help_window_layout.h"
#include "program/main_window_layout.h"
#include "program/twips.h"
#include "program/window_description.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace lotto {

namespace {

QWidget *makeBareControl(const Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::NumberBox:
        return new QLineEdit(caption, parent);
    case Kind::PushButton:
        return new QPushButton(caption, parent);
    case Kind::TextBox:
        return new QPlainTextEdit(caption, parent);
    }
    // A new Kind needs a case above, since makeBareWindow() uses the result without checking for
    // null.
    return nullptr;
}

// The free faces lotto shows in place of the Windows faces the tables name, where those are missing.
QFont standInFont(const Font &font)
{
    // Where there is no look-alike (null), the table's own face name is used.
    const char *lookAlike = lookAlikeOf(font.face);
    QFont result(QString::fromLatin1(lookAlike ? lookAlike : font.face));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace

QString bareWindowName(const WindowDescription &description)
{
    return QStringLiteral("Bare") + QString::fromLatin1(description.name);
}

QWidget *makeBareWindow(const WindowDescription &description, BareFaces faces)
{
    // The window has no parent, so the caller owns it; its controls are deleted with it.
    auto *window = new QWidget;
    window->setObjectName(bareWindowName(description));
    window->setWindowTitle(QString::fromUtf8(description.caption));
    window->resize(twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight));
    for (const Control &control : description.controls) {
        QWidget *widget = makeBareControl(control, window);
        widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                            twipsToPixels(control.width), twipsToPixels(control.height));
        // A control without a font of its own inherits the window's, set below.
        if (faces == BareFaces::StandIns && control.font)
            widget->setFont(standInFont(*control.font));
    }
    // After the controls, as lotto's forms do, so that no face is loaded that no control shows.
    if (faces == BareFaces::StandIns)
        window->setFont(standInFont(description.font));
    return window;
}

void placeBesideOurs(QWidget &bareWindow)
{
    // The wider of lotto's two windows counts, so that one position clears both: if that is 400
    // pixels, the bare window moves to 440.
    const int oursWidth = twipsToPixels(std::max(mainWindowDescription.clientWidth, helpWindowDescription.clientWidth));
    bareWindow.move(oursWidth + 40, 0);
}

} // namespace lotto
