#pragma once

#include "program/form.h"
#include "program/window_description.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace lotto {

class Program;
class Toolkit;

// One of the program's windows, with its single instance: the instance lives for the whole run,
// while its form, on the screen, exists only between Load and Unload.
class ProgramWindow {
public:
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    const WindowDescription &description() const { return m_description; }
    const char *name() const { return m_description.name; }
    bool isLoaded() const { return m_form != nullptr; }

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

    // The form of the loaded window.
    Form &form() { return *m_form; }

private:
    friend class Program; // loads, shows, hides and unloads

    void load(Toolkit &toolkit);
    void show() { m_form->show(); }
    void hide() { m_form->hide(); }
    // Frees the form once it is unloaded; one that fails to unload stays, loaded.
    void unload();

    const WindowDescription &m_description;
    Program &m_program;
    std::vector<std::function<void()>> m_clickHandlers; // by place in the table; empty: no handler
    std::unique_ptr<Form> m_form;                        // while loaded
};

} // namespace lotto
