#pragma once

#include "program/toolkit.h"

#include <vector>

namespace lotto {

// The toolkit operations on the page: each program window loaded is one form of page.js, numbered
// afresh at every load so that a click still queued for a form unloaded since reaches nothing.
// One toolkit a page: the page's clicks come back to it.
class WebToolkit final : public Toolkit {
public:
    WebToolkit();
    ~WebToolkit() override;
    WebToolkit(const WebToolkit &) = delete;
    WebToolkit &operator=(const WebToolkit &) = delete;

    std::unique_ptr<Form> load(ProgramWindow &window) override;
    // Shows the form, the focus where the window opens with it.
    void show(ProgramWindow &window) override;
    void hide(ProgramWindow &window) override;
    void unload(ProgramWindow &window) override;
    // Sets the box's value and reads it back.
    void setText(ProgramWindow &window, std::size_t control, std::string_view text) override;
    // Said on the page beside "Lotto has ended".
    void tellFailure(const std::string &message) override;
    // Every form leaves the page, which says that Lotto has ended; no click reaches the program
    // any more.
    void end(int status) override;

    // From the page: control `control` of form `form` was clicked.
    static void click(int form, std::size_t control);

private:
    // The program windows that have had a form on the page, loaded now or not: a click names its
    // form by number, and the form is its program window's while that holds it.
    std::vector<ProgramWindow *> m_windows;
    int m_nextForm = 1;
};

} // namespace lotto
