#pragma once

// How the program fits together, whatever toolkit draws it:
// - Program owns the two windows, MainWindow (LottoOrvel in the tables) and HelpWindow (Help1),
//   for the whole run.
//   Each is built from its table (main_window_layout.h, help_window_layout.h) by a front end
//   (frontends/qt, frontends/win32, frontends/web, each with its program's main.cpp), which
//   makes a Form of it (form.h) when the Toolkit (toolkit.h) loads it, and knows nothing of
//   what the clicks mean.
// - A loaded window holds its form and calls it (show, hide, set a box's text, unload), and frees
//   it as soon as it is unloaded, even from one of the form's own buttons' clicks; a front end
//   keeps no list of forms.
// - A front end's form reports a click as ProgramWindow::click with the control's place in the
//   table; the window runs that control's handler through Program::runHandler. MainWindow's
//   handlers run the draw rules (draw/), which write the boxes through MainWindow::setBoxText,
//   that is Form::setText.
// - "Help/About" and "Main" switch windows here: hide, unload, load, show.
// - Every operation checks its effect and throws ToolkitFailure; Program::runHandler, around
//   every handler, is the one place that catches it, has the user told and ends the program.
// - The program ends on "END Lotto", or when no window is loaded once a handler is done.

#include "program/help_window.h"
#include "program/main_window.h"

#include <functional>

namespace lotto {

class Toolkit;
class RandomSource;

class Program {
public:
    Program(Toolkit &toolkit, RandomSource &random);

    // Loads the main window and shows it; nothing else happens at start-up. False after a failure
    // the user has been told of.
    bool start();

    MainWindow &mainWindow() { return m_mainWindow; }
    const MainWindow &mainWindow() const { return m_mainWindow; }
    HelpWindow &helpWindow() { return m_helpWindow; }
    const HelpWindow &helpWindow() const { return m_helpWindow; }

    int loadedWindows() const { return m_mainWindow.isLoaded() + m_helpWindow.isLoaded(); }
    bool hasEnded() const { return m_ended; }

    // Hides and unloads `from`, then loads and shows `to`. The moment in between with no window
    // loaded does not end the program.
    void switchWindows(ProgramWindow &from, ProgramWindow &to);
    // "END Lotto": the program ends at once with status 0, whatever is loaded.
    void end();

    // Runs one handler to its end, unless the program has ended. This is the one place where a
    // failure is caught: the user is told in a message and the program ends with status 1.
    // Returns false after a failure. When no window is loaded once the outermost handler is
    // done, the program ends with status 0.
    bool runHandler(const std::function<void()> &handler);

    // The user closed `window` through its frame: it is unloaded, and no handler runs.
    void closeThroughFrame(ProgramWindow &window);

private:
    Toolkit &m_toolkit;
    MainWindow m_mainWindow;
    HelpWindow m_helpWindow;
    int m_handlersRunning = 0;
    bool m_ended = false;
};

} // namespace lotto
