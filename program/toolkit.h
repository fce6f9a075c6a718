#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lotto {

class Form;
class ProgramWindow;

// What a front end does for the program: the windowing operations, each with the one effect the
// program relies on. A front end reports back through ProgramWindow::click and
// ProgramWindow::closeThroughFrame; nothing of its own types comes through here. The program asks
// to load only a window that is not loaded, and everything else only of a loaded one, so a toolkit
// finds a window's form where its load left it (ProgramWindow::onScreen) without checking.
class Toolkit {
public:
    enum class Operation { Load, Show, Hide, Unload, SetText };

    virtual ~Toolkit() = default;

    // The window's on-screen window and controls exist afresh from its description, not yet
    // visible. What is returned the program window holds until Unload.
    virtual std::unique_ptr<Form> load(ProgramWindow &window) = 0;
    // The loaded window is visible: modeless, without an owner.
    virtual void show(ProgramWindow &window) = 0;
    // The window is off the screen and stays loaded.
    virtual void hide(ProgramWindow &window) = 0;
    // The on-screen window and its controls are gone, and what they held with them.
    virtual void unload(ProgramWindow &window) = 0;
    // Control `control` (its place in the window's table) of the loaded window shows exactly `text`.
    virtual void setText(ProgramWindow &window, std::size_t control, std::string_view text) = 0;

    // The user has been told `message`: why the program has to end. Never throws.
    virtual void tellFailure(const std::string &message) = 0;
    // The program ends with `status` once the running handler returns, whatever is loaded.
    virtual void end(int status) = 0;
};

// An operation of the five above that did not have its effect. No handler catches it; the
// program's one catch tells the user and ends.
class ToolkitFailure : public std::runtime_error {
public:
    // `subject` is the name of the window or control; `detail` says more where there is more.
    ToolkitFailure(Toolkit::Operation operation, std::string_view subject, std::string_view detail = {});
};

} // namespace lotto
