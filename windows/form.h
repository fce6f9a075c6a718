#pragma once

#include "window_description.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QLineEdit;

// The on-screen window of one window class and its controls, built from its description.
// Resizing moves and scales nothing: every control keeps the place the description gives it.
class Form final : public QWidget {
    Q_OBJECT

public:
    explicit Form(const WindowDescription &description);

    // The control called `name` in the description; its kind decides the type.
    QAbstractButton *button(const char *name) const;
    QLineEdit *numberBox(const char *name) const;

    // Frees the native window at once; the object itself goes when the current event ends.
    void unload();

signals:
    // The user closed the window through its frame.
    void closedThroughFrame();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *control(const char *name) const;

    const WindowDescription &m_description;
    std::vector<QWidget *> m_controls; // in the order of the description
};
