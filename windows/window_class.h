#pragma once

#include "window_description.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace lotto {

class Program;

// A window class with its single instance: the instance lives for the whole run, while its
// on-screen window and controls exist only between Load and Unload.
class WindowClass {
public:
    WindowClass(const WindowClass &) = delete;
    WindowClass &operator=(const WindowClass &) = delete;

    const WindowDescription &description() const { return m_description; }
    const char *name() const { return m_description.name; }
    bool isLoaded() const { return m_loaded; }

    // The place of the control called `name` in the window's table; throws std::out_of_range
    // for a name the table does not have.
    std::size_t control(std::string_view name) const;

    // From the front end: the user clicked control `control` (its place in the table). Runs
    // the control's handler, if it has one, through the program's one catch.
    void click(std::size_t control);
    // From the front end: the user closed the window through its frame.
    void closeThroughFrame();

protected:
    WindowClass(const WindowDescription &description, Program &program);
    ~WindowClass() = default;

    // Control `control` (its place in the table, placeOf) runs `handler` when clicked.
    void onClick(std::size_t control, std::function<void()> handler);

private:
    friend class Program; // keeps m_loaded with what it asked the toolkit

    const WindowDescription &m_description;
    Program &m_program;
    std::vector<std::function<void()>> m_clickHandlers; // by place in the table; empty: no handler
    bool m_loaded = false;
};

} // namespace lotto
