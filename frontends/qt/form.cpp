/*
 * Builds a Qt window from a program window's table and carries events between the two. FormWidget
 * makes one child widget per control in table order, so a control's place in the table is also its
 * index in m_controls and, for a button, its id in the button group. Clicks and frame closes go
 * back to the ProgramWindow through these. QtForm drives the widget for the program and throws
 * ToolkitFailure when Qt's state afterwards differs from what was asked. Unloading cuts the links,
 * and the widget then frees itself.
 */
#include "frontends/qt/form.h"

#include "background_renderings.h"
#include "frontends/qt/background_picture.h"
#include "frontends/qt/fonts.h"
#include "program/program_window.h"
#include "program/tab_order.h"
#include "program/toolkit.h"
#include "program/twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace lotto {

namespace {

QColor toQColor(const Rgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Lines of fixed texts end in CR LF; the edit box takes a bare LF as its line end.
QString withoutCarriageReturns(const char *text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The parent owns the widget returned and deletes it with itself.
QWidget *createControl(const Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignCenter);
        if (control.background) {
            // A label leaves its background unpainted by default, so the colour applyBackground
            // sets would not show without this.
            label->setAutoFillBackground(true);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        return label;
    }
    case Kind::NumberBox: {
        auto *box = new QLineEdit(caption, parent);
        box->setAlignment(Qt::AlignCenter);
        // The default limit is 32767 characters; a longer text would be cut and fail the
        // comparison in QtForm::setText.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::TextBox: {
        auto *box = new QPlainTextEdit(withoutCarriageReturns(control.caption), parent);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control instead of typing a tab into the text.
        box->setTabChangesFocus(true);
        return box;
    }
    }
    // A new Kind needs a case above, because the constructor uses the returned widget at once.
    return nullptr;
}

// Changes only the role this widget paints its background with; the palette's other colours stay.
void applyBackground(QWidget *widget, const Rgb &rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), toQColor(rgb));
    widget->setPalette(palette);
}

} // namespace

// The description is kept by reference, so it must outlive the widget.
FormWidget::FormWidget(ProgramWindow &window) : m_description(window.description()), m_programWindow(&window)
{
    setObjectName(QString::fromLatin1(m_description.name));
    setWindowTitle(QString::fromUtf8(m_description.caption));
    // Qt no longer clears the window before a paint, so paintEvent has to cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(twipsToPixels(m_description.clientWidth), twipsToPixels(m_description.clientHeight));

    // Every button reports its place in the table, through one connection.
    auto *buttons = new QButtonGroup(this);
    m_controls.reserve(m_description.controls.size());
    for (const Control &control : m_description.controls) {
        QWidget *widget = createControl(control, this);
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName ? control.accessibleName : control.caption));
        widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                            twipsToPixels(control.width), twipsToPixels(control.height));
        if (control.font)
            widget->setFont(toQFont(*control.font));
        if (control.background)
            applyBackground(widget, *control.background);
        // The id is the count of controls made so far, so this must come before the push_back: a
        // button third in the table gets id 2.
        if (control.kind == Kind::PushButton)
            buttons->addButton(static_cast<QPushButton *>(widget), static_cast<int>(m_controls.size()));
        m_controls.push_back(widget);
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this](int control) {
        if (m_programWindow)
            m_programWindow->click(static_cast<std::size_t>(control));
    });
    // Only now: a control lays out its text as it is made, in the font it inherits then, and a
    // font once used is loaded from disk even if the control goes on to show its own.
    setFont(toQFont(m_description.font));

    // Links neighbours pair by pair: an order of 2, 0, 1 gives the links 2 to 0 and 0 to 1. A
    // single control needs none.
    const std::vector<std::size_t> order = tabOrder(m_description.controls);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(m_controls[order[i - 1]], m_controls[order[i]]);
    m_controls[firstFocus(m_description.controls)]->setFocus();
}

// A place beyond the table throws std::out_of_range, but the cast is unchecked, so the caller must
// name a number box.
QLineEdit *FormWidget::numberBox(std::size_t box) const
{
    return static_cast<QLineEdit *>(m_controls.at(box));
}

// Searches the description and uses the index found in m_controls; the first control of that name
// decides.
QAbstractButton *FormWidget::button(std::string_view name) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_description.controls[i].name == name)
            return qobject_cast<QAbstractButton *>(m_controls[i]);
    return nullptr;
}

void FormWidget::unload()
{
    // Cleared first, so that an event set off by the steps below finds no program window to report
    // to.
    m_programWindow = nullptr;
    hide();
    destroy();
    deleteLater();
}

void FormWidget::paintEvent(QPaintEvent *event)
{
    // Each pixel once: the picture where it lies, the background colour only beyond it. The
    // rendering is chosen at every paint, so that a window moved to a screen of another scale
    // draws the one for that scale.
    QPainter painter(this);
    if (event->rect().intersects(QRect(0, 0, backgroundWidth, backgroundHeight)))
        drawBackgroundPicture(painter);
    const QColor background = toQColor(m_description.background);
    // Only what is exposed outside the picture is filled; when the picture covers the whole
    // exposed area, the difference is empty.
    for (const QRect &strip : event->region() - QRegion(0, 0, backgroundWidth, backgroundHeight))
        painter.fillRect(strip, background);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    // If the program window unloads this form during the call below, the object still exists until
    // deleteLater takes effect.
    event->accept();
    if (m_programWindow)
        m_programWindow->closeThroughFrame();
}

// The widget has no parent, so this object owns it until unload.
QtForm::QtForm(ProgramWindow &window) : m_description(window.description()), m_widget(new FormWidget(window)) {}

QtForm::~QtForm()
{
    // Null after unload, when the delete does nothing.
    delete m_widget;
}

void QtForm::show()
{
    m_widget->show();
    if (!m_widget->isVisible())
        throw ToolkitFailure(Toolkit::Operation::Show, m_description.name);
}

void QtForm::hide()
{
    m_widget->hide();
    if (m_widget->isVisible())
        throw ToolkitFailure(Toolkit::Operation::Hide, m_description.name);
}

void QtForm::setText(std::size_t box, std::string_view text)
{
    QLineEdit *edit = m_widget->numberBox(box);
    // The view need not end in a null character, so its length is passed along.
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    edit->setText(shown);
    if (edit->text() != shown)
        throw ToolkitFailure(Toolkit::Operation::SetText, m_description.controls[box].name);
}

void QtForm::unload()
{
    m_widget->unload();
    // The widget now deletes itself; show, hide and setText need a loaded one and must not follow.
    m_widget = nullptr;
}

} // namespace lotto
