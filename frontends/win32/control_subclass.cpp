/*
 * Puts one window procedure before a control's own and finds the object behind it through the
 * control's GWLP_USERDATA. A message first gives the form's AccessibleNames its word, where there
 * is one, then goes to the edit keys or straight to the control's own procedure.
 */
#include "frontends/win32/control_subclass.h"

#include "frontends/win32/accessible_names.h"
#include "frontends/win32/edit_keys.h"
#include "frontends/win32/last_error.h"

#include <stdexcept>

namespace lotto {

ControlSubclass::ControlSubclass(HWND control, bool editKeys, AccessibleNames *names)
    : m_editKeys(editKeys), m_names(names)
{
    // SetWindowLongPtrW returns the value before, 0 here, and tells a failure only through the
    // last error.
    SetLastError(ERROR_SUCCESS);
    // Stored before the procedure is swapped, because the procedure uses this pointer at every
    // message without checking it.
    SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (GetLastError() != ERROR_SUCCESS)
        throw std::runtime_error(lastError("SetWindowLongPtrW for GWLP_USERDATA"));
    m_system = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (!m_system)
        throw std::runtime_error(lastError("SetWindowLongPtrW for GWLP_WNDPROC"));
}

LRESULT CALLBACK ControlSubclass::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto &self = *reinterpret_cast<const ControlSubclass *>(GetWindowLongPtrW(control, GWLP_USERDATA));
    if (self.m_names) {
        if (message == WM_GETOBJECT)
            self.m_names->asked(); // before the system answers, so that the answer carries the name
        else if (message == WM_NCDESTROY)
            self.m_names->destroyed(control);
    }
    if (self.m_editKeys)
        return withEditKeys(self.m_system, control, message, wParam, lParam);
    return CallWindowProcW(self.m_system, control, message, wParam, lParam);
}

} // namespace lotto
