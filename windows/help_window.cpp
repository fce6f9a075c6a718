/*
 * Builds the help window from its description and makes its "Back" button return to the main
 * window.
 */
#include "help_window.h"

#include "help_window_layout.h"
#include "program.h"

namespace lotto {

HelpWindow::HelpWindow(Program &program) : ProgramWindow(helpWindowDescription, program)
{
    onClick(placeOf(helpWindowControls, "Back"), [&program] { program.switchWindows(program.helpWindow(), program.mainWindow()); });
}

} // namespace lotto
