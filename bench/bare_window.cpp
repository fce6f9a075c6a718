#include "bare_window.h"

#include "help_window_layout.h"
#include "main_window_layout.h"
#include "twips.h"
#include "window_description.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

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
    return nullptr;
}

} // namespace

QString bareWindowName(const WindowDescription &description)
{
    return QStringLiteral("Bare") + QString::fromLatin1(description.name);
}

QWidget *makeBareWindow(const WindowDescription &description)
{
    auto *window = new QWidget;
    window->setObjectName(bareWindowName(description));
    window->setWindowTitle(QString::fromUtf8(description.caption));
    window->resize(twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight));
    for (const Control &control : description.controls)
        makeBareControl(control, window)->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                                                      twipsToPixels(control.width), twipsToPixels(control.height));
    return window;
}

void placeBesideOurs(QWidget &bareWindow)
{
    const int oursWidth = twipsToPixels(std::max(lottoOrvelDescription.clientWidth, help1Description.clientWidth));
    bareWindow.move(oursWidth + 40, 0);
}
