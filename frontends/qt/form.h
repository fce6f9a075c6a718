#pragma once

#include "program/program_window.h"

#include <QWidget>

#include <cstddef>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace lotto {

struct WindowDescription;

// The on-screen window of one program window and its controls, built from its table.
// Resizing moves and scales nothing: every control keeps the place the table gives it. Clicks
// and a close through the frame go to the program window.
class FormWidget final : public QWidget, public Form {
    Q_OBJECT

public:
    explicit FormWidget(ProgramWindow &window);

    // The control at place `control` of the table, where it is of that kind; null otherwise.
    QLineEdit *numberBox(std::size_t control) const;
    // The control called `name`, where it is a button; null otherwise.
    QAbstractButton *button(std::string_view name) const;

    // Frees the native window at once; the object itself goes when the current event ends.
    // Nothing is reported to the program window any more.
    void unload();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const WindowDescription &m_description;
    ProgramWindow *m_programWindow; // null once unloaded
    std::vector<QWidget *> m_controls; // in the order of the table
};

} // namespace lotto
