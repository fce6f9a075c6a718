/*
 * Sees an edit box's messages before the box does: it swallows Ctrl+A in both its forms, sets the
 * focus ahead of a double click, and edits the box's answer about Tab. Everything else passes
 * through unchanged.
 */
#include "frontends/win32/edit_keys.h"

namespace lotto {

namespace {

constexpr WPARAM ctrlA = 1; // the character Ctrl+A types

// A negative state means the key is down. Alt must be up because AltGr arrives as Ctrl and Alt
// together.
bool onlyCtrlHeld() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0; }

} // namespace

LRESULT withEditKeys(WNDPROC next, HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == 'A' && onlyCtrlHeld()) {
            SendMessageW(box, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == ctrlA) // already handled as a key; typed, it would only beep
            return 0;
        break;
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != box)
            SetFocus(box);
        break;
    case WM_GETDLGCODE: {
        // Null when the question is about no particular message.
        const auto *keyMessage = reinterpret_cast<const MSG *>(lParam);
        if (keyMessage && keyMessage->message == WM_KEYDOWN && keyMessage->wParam == VK_TAB)
            return CallWindowProcW(next, box, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        break;
    }
    }
    return CallWindowProcW(next, box, message, wParam, lParam);
}

} // namespace lotto
