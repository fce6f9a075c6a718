#pragma once

#include "program/form.h"

#include <cstddef>
#include <string_view>

namespace lotto {

class ProgramWindow;

// The form of one program window on the page: a section of the page (page.js) holding the
// window's controls (markup.h), or, at the main window's first load, the one that index.html was
// prerendered with. The page reports a click on one of its buttons to it (lotto_click) while it
// is loaded, and it passes the click on to the program window.
class WebForm final : public Form {
public:
    // The form is on the page, hidden.
    explicit WebForm(ProgramWindow &window);
    WebForm(const WebForm &) = delete;
    WebForm &operator=(const WebForm &) = delete;

    // Shows the form, the focus where the window opens with it.
    void show() override;
    void hide() override;
    // Sets the box's value and reads it back.
    void setText(std::size_t box, std::string_view text) override;
    void unload() override;

    // From the page: control `control` (its place in the window's table) was clicked.
    void click(std::size_t control);

private:
    ProgramWindow &m_window;
};

} // namespace lotto
