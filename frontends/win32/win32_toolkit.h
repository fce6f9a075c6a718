#pragma once

#include "frontends/win32/form_resources.h"
#include "program/toolkit.h"

#include <windows.h>

namespace lotto {

class Win32Form;

// The toolkit on the plain Win32 API: each program window loaded is one Win32Form (form.h), which
// the program window holds, and one message loop serves them all.
class Win32Toolkit final : public Toolkit {
public:
    // Declares the process aware of each monitor's DPI, before any window is made.
    explicit Win32Toolkit(HINSTANCE instance);
    Win32Toolkit(const Win32Toolkit &) = delete;
    Win32Toolkit &operator=(const Win32Toolkit &) = delete;

    // Handles messages until the program ends; returns the status it ended with.
    int run();
    // One message, as the loop dispatches it: Tab and the other dialog keys, then the window.
    void dispatch(MSG &message);

    // A Win32Form made from the window's table, not yet visible.
    std::unique_ptr<Form> load(ProgramWindow &window) override;
    // A message box of no window's, on top of the others.
    void tellFailure(const std::string &message) override;
    // Posts the end of the message loop with `status`.
    void end(int status) override;

    // The form of `window` on the screen while it is loaded, found among this thread's windows
    // as a test finds a window; null otherwise.
    static const Win32Form *form(const ProgramWindow &window);
    // What the forms have drawn with so far, kept for the run.
    const FormResources &resources() const { return m_resources; }

private:
    HINSTANCE m_instance;
    FormResources m_resources;
};

} // namespace lotto
