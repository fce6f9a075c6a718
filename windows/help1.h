#pragma once

#include "window_class.h"

namespace lotto {

class Program;

// The help and about window: the fixed help text and the "Main" button.
class Help1 final : public WindowClass {
public:
    explicit Help1(Program &program);
};

} // namespace lotto
