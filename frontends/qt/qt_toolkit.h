#pragma once

#include "toolkit.h"

namespace lotto {

class Form;

// The toolkit operations on Qt Widgets: each window class loaded is one Form, which the window
// class holds.
class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    QtToolkit(const QtToolkit &) = delete;
    QtToolkit &operator=(const QtToolkit &) = delete;

    std::unique_ptr<OnScreenWindow> load(WindowClass &window) override;
    void show(WindowClass &window) override;
    void hide(WindowClass &window) override;
    void unload(WindowClass &window) override;
    void setText(WindowClass &window, std::size_t control, std::string_view text) override;
    void tellFailure(const std::string &message) override;
    // Ends the event loop with `status`.
    void end(int status) override;

    // The form of `window` while it is loaded; null otherwise.
    Form *form(const WindowClass &window) const;
};

} // namespace lotto
