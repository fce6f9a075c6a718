#pragma once

#include "frontends/win32/form_resources.h"
#include "program/toolkit.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace lotto {

class Win32Form;

// The toolkit operations on the plain Win32 API: each program window loaded is one Win32Form,
// which the program window holds, and one message loop serves them all.
class Win32Toolkit final : public Toolkit {
public:
    // Declares the process aware of each monitor's DPI, before any window is made.
    explicit Win32Toolkit(HINSTANCE instance);
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit &) = delete;
    Win32Toolkit &operator=(const Win32Toolkit &) = delete;

    // Handles messages until the program ends; returns the status it ended with.
    int run();
    // One message, as the loop dispatches it: Tab and the other dialog keys, then the window.
    void dispatch(MSG &message);

    // A Win32Form made from the window's table, not yet visible.
    std::unique_ptr<Form> load(ProgramWindow &window) override;
    // ShowWindow, then IsWindowVisible to see it done; likewise for hide.
    void show(ProgramWindow &window) override;
    void hide(ProgramWindow &window) override;
    // DestroyWindow at once; the Win32Form itself goes once the message being handled is over.
    void unload(ProgramWindow &window) override;
    // The form of `window` while it is loaded; null otherwise.
    const Win32Form *form(const ProgramWindow &window) const;
    // What the forms have drawn with so far, kept for the run.
    const FormResources &resources() const { return m_resources; }

    // The box's whole text selected and replaced (EM_REPLACESEL), and read back.
    void setText(ProgramWindow &window, std::size_t control, std::string_view text) override;
    // A message box of no window's, on top of the others.
    void tellFailure(const std::string &message) override;
    // Posts the end of the message loop with `status`.
    void end(int status) override;

private:
    HINSTANCE m_instance;
    FormResources m_resources;
    // Forms unloaded by the message being handled, which may be one of theirs: freed with the next.
    std::vector<std::unique_ptr<Form>> m_unloaded;
};

} // namespace lotto
