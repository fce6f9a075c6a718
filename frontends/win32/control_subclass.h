#pragma once

#include <windows.h>

namespace lotto {

class AccessibleNames;

// What lotto adds to one control of a form, in one window procedure put over the control's own
// (SetWindowLongPtrW), which passes every message on to it: in an edit box the edit keys
// (edit_keys.h), and for a control named for screen readers, word to the form's AccessibleNames
// when a client first asks the control and when the control is destroyed. A plain subclass
// rather than comctl32's (SetWindowSubclass), which looks up the window's chain of those
// (GetPropW) at every message the window gets, and a box gets many while its text is set.
class ControlSubclass {
public:
    // Puts the procedure over `control`'s, which is destroyed before this object; this object
    // stays where it is, since the procedure finds it by address. `names`, if not null, has the
    // control's name. Throws std::runtime_error when the control cannot be subclassed.
    ControlSubclass(HWND control, bool editKeys, AccessibleNames *names);
    ControlSubclass(const ControlSubclass &) = delete;
    ControlSubclass &operator=(const ControlSubclass &) = delete;

private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_editKeys;
    AccessibleNames *m_names;
    WNDPROC m_system = nullptr; // the control's own procedure
};

} // namespace lotto
