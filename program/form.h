#pragma once

#include <cstddef>
#include <string_view>

namespace lotto {

// What a front end makes of a program window at Load (Toolkit::load): the window and its controls
// on the screen, of the front end's own type. The program window holds it while it is loaded,
// calls it for each operation below, and frees it once it has unloaded it, which may be from one
// of the form's own buttons' clicks. Each operation checks its effect and throws ToolkitFailure
// (toolkit.h) where it did not have it.
class Form {
public:
    virtual ~Form() = default;

    // The form is visible: modeless, without an owner.
    virtual void show() = 0;
    // The form is off the screen and stays loaded.
    virtual void hide() = 0;
    // Number box `box` (its place in the window's table) shows exactly `text`.
    virtual void setText(std::size_t box, std::string_view text) = 0;
    // The form's window and controls are gone, and what they held with them; nothing reaches the
    // program window from them any more.
    virtual void unload() = 0;
};

} // namespace lotto
