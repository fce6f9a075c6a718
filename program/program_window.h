#pragma once

#include "program/window_description.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace lotto {

class Program;

// What a front end makes of a window at Load: its window and controls on the screen, of the front
// end's own type. The window holds it while it is loaded, so that a toolkit finds a
// window's form there and keeps no list of its own.
class Form {
public:
    virtual ~Form() = default;
};

// One of the program's windows, with its single instance: the instance lives for the whole run,
// while its on-screen window and controls exist only between Load and Unload.
class ProgramWindow {
public:
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    const WindowDescription &description() const { return m_description; }
    const char *name() const { return m_description.name; }
    bool isLoaded() const { return m_loaded; }

    // For the toolkit: what its load made of the window, while the window is loaded; null
    // otherwise, or where the toolkit made nothing to keep.
    Form *onScreen() const { return m_onScreen.get(); }
    // For the toolkit, at Unload: the on-screen window taken back, for the toolkit to free once
    // nothing of it runs any more (a window unloads from its own button's handler). What the
    // toolkit leaves is freed as soon as Unload is done.
    std::unique_ptr<Form> takeOnScreen() { return std::move(m_onScreen); }

    // The place of the control called `name` in the window's table; throws std::out_of_range
    // for a name the table does not have.
    std::size_t control(std::string_view name) const;

    // From the front end: the user clicked control `control` (its place in the table). Runs
    // the control's handler, if it has one, through the program's one catch.
    void click(std::size_t control);
    // From the front end: the user closed the window through its frame.
    void closeThroughFrame();

protected:
    ProgramWindow(const WindowDescription &description, Program &program);
    ~ProgramWindow() = default;

    // Control `control` (its place in the table, placeOf) runs `handler` when clicked.
    void onClick(std::size_t control, std::function<void()> handler);

private:
    friend class Program; // keeps m_loaded and m_onScreen with what it asked the toolkit

    const WindowDescription &m_description;
    Program &m_program;
    std::vector<std::function<void()>> m_clickHandlers; // by place in the table; empty: no handler
    std::unique_ptr<Form> m_onScreen;
    bool m_loaded = false;
};

} // namespace lotto
