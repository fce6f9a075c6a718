#pragma once

#include <QAnyStringView>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class WindowClass;

// A failure reported by a toolkit operation. No handler catches it; Toolkit::run does.
class ToolkitFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The windowing operations the program relies on, each checking that it had its effect.
class Toolkit {
public:
    enum class Operation { Load, Show, Hide, Unload, SetText };

    Toolkit();

    // Builds the window's form afresh from its description, not yet visible.
    void load(WindowClass &window);
    // Makes a loaded window visible: modeless, without an owner.
    void show(WindowClass &window);
    // Takes the window off the screen; it stays loaded.
    void hide(WindowClass &window);
    // Destroys the window's form and its controls; the window class lives on.
    void unload(WindowClass &window);
    // The box shows exactly `text` afterwards.
    void setText(QLineEdit &box, const QString &text);

    // Click: runs `handler` each time the button is clicked, through run().
    void onClick(QAbstractButton &button, std::function<void()> handler);
    void onClick(QButtonGroup &buttons, std::function<void(int id)> handler);

    // Ends the program at once with status 0, whatever is loaded; no further handler runs.
    void endProgram();

    // Runs one handler to its end. This is the one place where a failure is caught: the user is
    // told in a message and the program ends with a non-zero status. Returns false after a
    // failure. When no window is loaded any more once the outermost handler is done, the
    // program ends with status 0.
    bool run(const std::function<void()> &handler);

    // Makes the next call of `operation` fail, for tests.
    void failNext(Operation operation) { m_failNext = operation; }

    int loadedWindows() const { return m_loadedWindows; }

private:
    // Throws where a test injected a failure of `operation` on `subject` (a window or box name).
    void begin(Operation operation, QAnyStringView subject);
    // Throws where an operation did not have its effect.
    static void require(bool effectHolds, Operation operation, QAnyStringView subject);
    void closeThroughFrame(WindowClass &window);

    std::optional<Operation> m_failNext;
    int m_loadedWindows = 0;
    int m_handlersRunning = 0;
    bool m_ended = false;
};
