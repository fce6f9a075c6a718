#pragma once

#include "program/toolkit.h"

namespace lotto {

class FormWidget;

// The toolkit operations on Qt Widgets: each program window loaded is one FormWidget, which the
// window holds.
class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    QtToolkit(const QtToolkit &) = delete;
    QtToolkit &operator=(const QtToolkit &) = delete;

    std::unique_ptr<Form> load(ProgramWindow &window) override;
    void show(ProgramWindow &window) override;
    void hide(ProgramWindow &window) override;
    void unload(ProgramWindow &window) override;
    void setText(ProgramWindow &window, std::size_t control, std::string_view text) override;
    void tellFailure(const std::string &message) override;
    // Ends the event loop with `status`.
    void end(int status) override;

    // The form of `window` while it is loaded; null otherwise.
    FormWidget *form(const ProgramWindow &window) const;
};

} // namespace lotto
