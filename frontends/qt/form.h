#pragma once

#include "program/form.h"

#include <QWidget>

#include <cstddef>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace lotto {

class ProgramWindow;
struct WindowDescription;

// The window of one program window's form on the screen, and its controls, built from its
// table. Resizing moves and scales nothing: every control keeps the place the table gives it.
// Clicks and a close through the frame go to the program window.
class FormWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(ProgramWindow &window);

    // The program window this is the form of; null once unloaded.
    const ProgramWindow *programWindow() const { return m_programWindow; }
    // The number box at place `box` of the table, which is one: the program sets a text on its
    // number boxes alone.
    QLineEdit *numberBox(std::size_t box) const;
    // The control called `name`, where it is a button; null otherwise.
    QAbstractButton *button(std::string_view name) const;

    // Frees the native window at once; the object itself goes when the current event ends, which
    // may be one of its buttons' clicks. Nothing is reported to the program window any more.
    void unload();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const WindowDescription &m_description;
    ProgramWindow *m_programWindow; // null once unloaded
    std::vector<QWidget *> m_controls; // in the order of the table
};

// A program window's form on Qt Widgets, as the program window holds it: a FormWidget, shown,
// hidden, written and unloaded, each checked where Qt can say.
class QtForm final : public Form {
public:
    explicit QtForm(ProgramWindow &window);
    QtForm(const QtForm &) = delete;
    QtForm &operator=(const QtForm &) = delete;
    ~QtForm() override; // a widget still loaded goes with it

    void show() override;
    void hide() override;
    // The box's text replaced, and read back.
    void setText(std::size_t box, std::string_view text) override;
    void unload() override;

private:
    const WindowDescription &m_description;
    FormWidget *m_widget; // null once unloaded, when it frees itself
};

} // namespace lotto
