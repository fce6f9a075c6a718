#include "frontends/win32/win32_toolkit.h"

#include "frontends/win32/dpi.h"
#include "frontends/win32/form.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"
#include "program/program_window.h"

#include <commctrl.h>

#include <cstdlib>

namespace lotto {

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : m_instance(instance)
{
    declareDpiAwareness();
    // The version 6 controls that the manifest asks for, loaded with the program rather than as
    // the first control is made, which costs more at start-up under wine. Should this fail, the
    // system still loads them then.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Toolkit::~Win32Toolkit() = default;

namespace {

// Every window this toolkit is asked about is loaded, with the form its load made.
Win32Form &formOf(const ProgramWindow &window)
{
    return static_cast<Win32Form &>(*window.onScreen());
}

} // namespace

const Win32Form *Win32Toolkit::form(const ProgramWindow &window) const
{
    return static_cast<const Win32Form *>(window.onScreen());
}

std::unique_ptr<Form> Win32Toolkit::load(ProgramWindow &window)
{
    return std::make_unique<Win32Form>(window, m_instance, m_resources);
}

void Win32Toolkit::show(ProgramWindow &window)
{
    HWND form = formOf(window).window();
    ShowWindow(form, SW_SHOW);
    if (!IsWindowVisible(form))
        throw ToolkitFailure(Operation::Show, window.name());
}

void Win32Toolkit::hide(ProgramWindow &window)
{
    HWND form = formOf(window).window();
    ShowWindow(form, SW_HIDE);
    if (IsWindowVisible(form))
        throw ToolkitFailure(Operation::Hide, window.name());
}

void Win32Toolkit::unload(ProgramWindow &window)
{
    formOf(window).unload();
    m_unloaded.push_back(window.takeOnScreen());
}

void Win32Toolkit::setText(ProgramWindow &window, std::size_t control, std::string_view text)
{
    const Control &box = window.description().controls[control];
    if (box.kind != Kind::NumberBox)
        throw ToolkitFailure(Operation::SetText, box.name, "no such box");
    const std::wstring shown = toWide(text);
    HWND edit = formOf(window).control(control);
    // The whole text replaced, not undoably, as WM_SETTEXT replaces it, but without what
    // WM_SETTEXT adds: the selection put back at the start and scrolled to, and the box's layout
    // dropped. Each of those makes the box lay its text out again in its face, and under wine
    // every layout selects the face into a device context, which costs more there than the
    // setting itself.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    if (textOf(edit) != shown)
        throw ToolkitFailure(Operation::SetText, box.name);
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
    m_unloaded.clear();
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Found first: the key may click a button whose handler loads and unloads forms.
    const bool toAForm = root && Win32Form::isForm(root);
    if (toAForm && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace lotto
