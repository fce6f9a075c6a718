/*
 * Builds the plain Win32 counterpart of a lotto window and dispatches its messages.
 * makeBareWindow() registers the window class on first use, creates the frame, adds one child per
 * control in the WindowDescription, and shows the window last, with its controls in place.
 * handleBare() expects a message the caller has already fetched.
 */
#include "bench/win32/bare_window.h"

#include "program/twips.h"
#include "program/window_description.h"

#include <string>

namespace lotto {

namespace {

const wchar_t *classFor(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return L"STATIC";
    case Kind::NumberBox:
    case Kind::TextBox:
        return L"EDIT";
    case Kind::PushButton:
        return L"BUTTON";
    }
    return L"STATIC";
}

std::wstring wide(const char *text) { return {text, text + std::char_traits<char>::length(text)}; } // ASCII captions

ATOM bareClass()
{
    // Initialised once, so later windows reuse the atom; registering the same class name again
    // would fail.
    static const ATOM registered = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // Windows takes a system colour here as its index plus one, so that index 0 differs from
        // no brush.
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        description.lpszClassName = L"BareWindow";
        return RegisterClassExW(&description);
    }();
    return registered;
}

} // namespace

HWND makeBareWindow(const WindowDescription &description, int left)
{
    RECT frame{0, 0, twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight)};
    // CreateWindowExW takes the outer size, so the client rectangle is grown by the frame. Its
    // left and top become negative, hence the differences below.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, MAKEINTATOM(bareClass()), wide(description.caption).c_str(), WS_OVERLAPPEDWINDOW,
                                  left, 0, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        return nullptr;
    for (const Control &control : description.controls) {
        // Without ES_MULTILINE an EDIT control holds a single line, as a NumberBox should.
        const DWORD multiLine = control.kind == Kind::TextBox ? ES_MULTILINE : 0;
        if (!CreateWindowExW(0, classFor(control.kind), wide(control.caption).c_str(), WS_CHILD | WS_VISIBLE | multiLine,
                             twipsToPixels(control.left), twipsToPixels(control.top), twipsToPixels(control.width),
                             twipsToPixels(control.height), window, nullptr, GetModuleHandleW(nullptr), nullptr))
            return nullptr;
    }
    ShowWindow(window, SW_SHOW);
    return window;
}

void handleBare(MSG &message)
{
    // Makes character messages out of key presses; without it the EDIT controls would take no
    // typed text.
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace lotto
