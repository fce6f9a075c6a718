#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lotto {

class Form;
class ProgramWindow;

// What a front end does for the program beside its forms (form.h): make them, tell the user of a
// failure, end. A front end reports back through ProgramWindow::click and
// ProgramWindow::closeThroughFrame; nothing of its own types comes through here. The program asks
// to load only a window that is not loaded.
class Toolkit {
public:
    // Load here, the others on a form.
    enum class Operation { Load, Show, Hide, Unload, SetText };

    virtual ~Toolkit() = default;

    // A form of `window`, its window and controls made afresh from its description, not yet
    // visible.
    virtual std::unique_ptr<Form> load(ProgramWindow &window) = 0;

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
