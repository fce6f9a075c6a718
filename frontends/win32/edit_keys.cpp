#include "edit_keys.h"

#include "last_error.h"

#include <commctrl.h>

#include <stdexcept>

namespace lotto {

namespace {

constexpr UINT_PTR subclassId = 1;
constexpr WPARAM ctrlA = 1; // the character Ctrl+A types

bool onlyCtrlHeld() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0; }

LRESULT CALLBACK editKeys(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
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
        const auto *keyMessage = reinterpret_cast<const MSG *>(lParam);
        if (keyMessage && keyMessage->message == WM_KEYDOWN && keyMessage->wParam == VK_TAB)
            return DefSubclassProc(box, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        break;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, editKeys, subclassId);
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

} // namespace

void addEditKeys(HWND box)
{
    if (!SetWindowSubclass(box, editKeys, subclassId, 0))
        throw std::runtime_error(lastError("SetWindowSubclass"));
}

} // namespace lotto
