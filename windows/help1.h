#pragma once

#include "window_class.h"

#include <functional>

class Toolkit;

// The help and about window: the fixed help text and the "Main" button.
class Help1 final : public WindowClass {
public:
    Help1(Toolkit &toolkit, std::function<void()> switchToMain);

private:
    void wire(Form &form) override;

    Toolkit &m_toolkit;
    std::function<void()> m_switchToMain;
};
