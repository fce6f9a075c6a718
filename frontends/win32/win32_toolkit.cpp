#include "win32_toolkit.h"

#include "dpi.h"
#include "form.h"
#include "wide_text.h"
#include "window_class.h"
#include "window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace lotto {

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : m_instance(instance)
{
    declareDpiAwareness();
    // The version 6 controls that the manifest asks for, loaded with the program rather than as
    // the first control is made, which took 3-7 ms more processor time at start-up under wine.
    // Should this fail, the system still loads them then.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Toolkit::~Win32Toolkit() = default;

const Form *Win32Toolkit::form(const WindowClass &window) const
{
    const auto found = m_forms.find(&window);
    return found == m_forms.end() ? nullptr : found->second.get();
}

Form &Win32Toolkit::loadedForm(const WindowClass &window, Operation operation) const
{
    const auto found = m_forms.find(&window);
    if (found == m_forms.end())
        throw ToolkitFailure(operation, window.name(), "not loaded");
    return *found->second;
}

void Win32Toolkit::load(WindowClass &window)
{
    if (m_forms.contains(&window))
        throw ToolkitFailure(Operation::Load, window.name(), "already loaded");
    m_forms.emplace(&window, std::make_unique<Form>(window, m_instance, m_resources));
}

void Win32Toolkit::show(WindowClass &window)
{
    HWND form = loadedForm(window, Operation::Show).handle();
    ShowWindow(form, SW_SHOW);
    if (!IsWindowVisible(form))
        throw ToolkitFailure(Operation::Show, window.name());
}

void Win32Toolkit::hide(WindowClass &window)
{
    HWND form = loadedForm(window, Operation::Hide).handle();
    ShowWindow(form, SW_HIDE);
    if (IsWindowVisible(form))
        throw ToolkitFailure(Operation::Hide, window.name());
}

void Win32Toolkit::unload(WindowClass &window)
{
    loadedForm(window, Operation::Unload).unload();
    const auto found = m_forms.find(&window);
    m_unloaded.push_back(std::move(found->second));
    m_forms.erase(found);
}

void Win32Toolkit::setText(WindowClass &window, std::size_t control, std::string_view text)
{
    const Control &box = window.description().controls[control];
    const Form *form = this->form(window);
    if (!form || box.kind != Kind::NumberBox)
        throw ToolkitFailure(Operation::SetText, box.name, "no such box loaded");
    const std::wstring shown = toWide(text);
    HWND handle = form->control(control);
    // The whole text replaced, not undoably, as WM_SETTEXT replaces it, but without what
    // WM_SETTEXT adds: the selection put back at the start and scrolled to, and the box's layout
    // dropped. Each of those makes the box lay its text out again in its face, and under wine
    // every layout selects the face into a device context, which costs more there than the
    // setting itself.
    SendMessageW(handle, EM_SETSEL, 0, -1);
    SendMessageW(handle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    if (textOf(handle) != shown)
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
        handle(message);
    }
}

void Win32Toolkit::handle(MSG &message)
{
    m_unloaded.clear();
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Found first: the key may click a button whose handler loads and unloads forms.
    const bool toAForm = root && std::ranges::any_of(m_forms, [&](const auto &loaded) { return loaded.second->handle() == root; });
    if (toAForm && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace lotto
