#include "frontends/win32/win32_toolkit.h"

#include "frontends/win32/dpi.h"
#include "frontends/win32/form.h"
#include "frontends/win32/wide_text.h"

#include <commctrl.h>

#include <cstdlib>

namespace lotto {

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : m_instance(instance)
{
    declareDpiAwareness();
    // The version 6 controls that the manifest asks for, loaded with the program, so that making
    // the first form does not include loading them. Should this fail, the system still loads them
    // as the first control is made.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

const Win32Form *Win32Toolkit::form(const ProgramWindow &window)
{
    struct Search {
        const ProgramWindow *window;
        const Win32Form *found = nullptr;
    } search{&window};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM lParam) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(lParam);
            const Win32Form *form = Win32Form::of(candidate);
            if (form && form->programWindow() == search.window)
                search.found = form;
            return !search.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::unique_ptr<Form> Win32Toolkit::load(ProgramWindow &window)
{
    return std::make_unique<Win32Form>(window, m_instance, m_resources);
}

void Win32Toolkit::tellFailure(const std::string &message)
{
    std::wstring text;
    try {
        text = toWide(message);
    } catch (const std::runtime_error &) {
        text = L"Lotto 2.0 has to end because something went wrong.";
    }
    MessageBoxW(nullptr, text.c_str(), L"Lotto 2.0", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

void Win32Toolkit::end(int status)
{
    PostQuitMessage(status);
}

int Win32Toolkit::run()
{
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return EXIT_FAILURE;
        dispatch(message);
    }
}

void Win32Toolkit::dispatch(MSG &message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Found first: the key may click a button whose handler loads and unloads forms.
    const bool toAForm = root && Win32Form::isForm(root);
    if (toAForm && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace lotto
