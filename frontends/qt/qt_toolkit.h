#pragma once

#include "toolkit.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace lotto {

class Form;

// The toolkit operations on Qt Widgets: each window class loaded is one Form.
class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    ~QtToolkit() override; // takes the forms still loaded with it
    QtToolkit(const QtToolkit &) = delete;
    QtToolkit &operator=(const QtToolkit &) = delete;

    void load(WindowClass &window) override;
    void show(WindowClass &window) override;
    void hide(WindowClass &window) override;
    void unload(WindowClass &window) override;
    void setText(WindowClass &window, std::size_t control, std::string_view text) override;
    void tellFailure(const std::string &message) override;
    // Ends the event loop with `status`.
    void end(int status) override;

    // The form of `window` while it is loaded; null otherwise.
    Form *form(const WindowClass &window) const;

private:
    QPointer<Form> &slot(const WindowClass &window);
    Form &loadedForm(const WindowClass &window, Operation operation);

    std::vector<std::pair<const WindowClass *, QPointer<Form>>> m_forms; // one a window class
};

} // namespace lotto
