/*
 * Makes "Back" leave the help window for the main one by way of Program::switchWindows.
 */
#include "help1.h"

#include "help_window_layout.h"
#include "program.h"

namespace lotto {

Help1::Help1(Program &program) : WindowClass(help1Description, program)
{
    onClick(placeOf(help1Controls, "Back"), [&program] { program.switchWindows(program.help1(), program.lottoOrvel()); });
}

} // namespace lotto
