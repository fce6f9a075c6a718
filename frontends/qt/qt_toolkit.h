#pragma once

#include "program/toolkit.h"

namespace lotto {

class FormWidget;

// The toolkit on Qt Widgets: each program window loaded is one QtForm (form.h), which the window
// holds.
class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    QtToolkit(const QtToolkit &) = delete;
    QtToolkit &operator=(const QtToolkit &) = delete;

    std::unique_ptr<Form> load(ProgramWindow &window) override;
    void tellFailure(const std::string &message) override;
    // Ends the event loop with `status`.
    void end(int status) override;

    // The form of `window` on the screen while it is loaded, found among the application's
    // windows as a test finds a window; null otherwise.
    static FormWidget *form(const ProgramWindow &window);
};

} // namespace lotto
