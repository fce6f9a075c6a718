#pragma once

#include "program/program_window.h"

namespace lotto {

class Program;

// The help and about window: the fixed help text and the "Main" button.
class HelpWindow final : public ProgramWindow {
public:
    explicit HelpWindow(Program &program);
};

} // namespace lotto
