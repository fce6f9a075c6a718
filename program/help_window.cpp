/*
 * Wires the help window's button to the switch back to the main window.
 */
#include "program/help_window.h"

#include "program/help_window_layout.h"
#include "program/program.h"

namespace lotto {

HelpWindow::HelpWindow(Program &program) : ProgramWindow(helpWindowDescription, program)
{
    // Both windows are looked up at the click, through a reference the program must outlive.
    onClick(placeOf(helpWindowControls, "Back"), [&program] { program.switchWindows(program.helpWindow(), program.mainWindow()); });
}

} // namespace lotto
