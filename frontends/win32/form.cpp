#include "frontends/win32/form.h"

#include "frontends/win32/background_picture.h"
#include "frontends/win32/control_subclass.h"
#include "frontends/win32/dpi.h"
#include "frontends/win32/form_resources.h"
#include "frontends/win32/last_error.h"
#include "frontends/win32/resource_ids.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"
#include "program/program_window.h"
#include "program/tab_order.h"
#include "program/toolkit.h"
#include "program/twips.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lotto {

namespace {

// A resizable frame with a close box and minimise and maximise boxes; the controls are not
// painted over.
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Control n of the table has the id firstControlId + n, clear of IDOK and IDCANCEL (1 and 2),
// which IsDialogMessage sends the window for Enter and Esc.
constexpr int firstControlId = 100;

struct ControlClass {
    const wchar_t *className;
    DWORD style;
    DWORD exStyle;
};

ControlClass controlClass(const Control &control)
{
    switch (control.kind) {
    case Kind::Label: // centred; one with a colour of its own is framed, as on Linux
        return {L"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | (control.background ? WS_BORDER : 0u), 0};
    case Kind::NumberBox:
        return {L"EDIT", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::PushButton:
        return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case Kind::TextBox: // without ES_AUTOHSCROLL it wraps at its width; no scroll bars
        return {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    throw std::logic_error("a control of no known kind");
}

bool isEditBox(Kind kind) { return kind == Kind::NumberBox || kind == Kind::TextBox; }

SIZE clientSize(const WindowDescription &description, int dpi)
{
    return {twipsToPixels(description.clientWidth, dpi), twipsToPixels(description.clientHeight, dpi)};
}

RECT placeOf(const Control &control, int dpi)
{
    const int left = twipsToPixels(control.left, dpi), top = twipsToPixels(control.top, dpi);
    return {left, top, left + twipsToPixels(control.width, dpi), top + twipsToPixels(control.height, dpi)};
}

ATOM registered = 0; // the forms' window class, once registered

} // namespace

bool Win32Form::isForm(HWND window)
{
    return registered && GetClassLongPtrW(window, GCW_ATOM) == registered;
}

const Win32Form *Win32Form::of(HWND window)
{
    return isForm(window) ? reinterpret_cast<const Win32Form *>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

ATOM Win32Form::registeredClass(HINSTANCE instance)
{
    if (registered)
        return registered;
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    // No CS_HREDRAW or CS_VREDRAW: resizing moves nothing, so only what it uncovers is painted.
    // No background brush either: WM_PAINT paints every pixel.
    description.lpfnWndProc = procedure;
    description.hInstance = instance;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(LOTTO_ICON), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
    description.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(LOTTO_ICON), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    description.lpszClassName = L"LottoForm";
    if (!description.hCursor || !description.hIcon || !description.hIconSm)
        throw std::runtime_error(lastError("LoadImageW for the cursor and icons"));
    registered = RegisterClassExW(&description);
    if (!registered)
        throw std::runtime_error(lastError("RegisterClassExW"));
    return registered;
}

Win32Form::Win32Form(ProgramWindow &window, HINSTANCE instance, FormResources &resources)
    : m_programWindow(&window), m_description(window.description()), m_resources(resources), m_names(resources.annotations())
{
    try {
        const ATOM formClass = registeredClass(instance);
        m_background = resources.brush(m_description.background);
        const std::wstring caption = toWide(m_description.caption);
        // Made at the size the system's DPI asks for; a window that gets another DPI, or a frame
        // other than the system said, is corrected once made.
        const int expectedDpi = systemDpi();
        const SIZE outer = outerSize(clientSize(m_description, expectedDpi), windowStyle, 0, expectedDpi);
        m_window = CreateWindowExW(0, MAKEINTATOM(formClass), caption.c_str(), windowStyle, CW_USEDEFAULT,
                                   CW_USEDEFAULT, outer.cx, outer.cy, nullptr, nullptr, instance, this);
        if (!m_window)
            throw std::runtime_error(lastError("CreateWindowExW"));
        if (textOf(m_window) != caption)
            throw std::runtime_error("the window does not show its caption");
        m_dpi = dpiOf(m_window);
        m_picture = &resources.picture(m_dpi);
        fitClientArea();
        createControls(instance);
    } catch (const std::exception &failure) {
        destroy();
        throw ToolkitFailure(Toolkit::Operation::Load, m_description.name, failure.what());
    }
}

Win32Form::~Win32Form()
{
    destroy();
}

void Win32Form::destroy()
{
    if (!m_window)
        return;
    // Detached first: nothing of this object is used by the messages the destruction sends.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
    m_window = nullptr;
}

void Win32Form::createControls(HINSTANCE instance)
{
    const auto &controls = m_description.controls;
    m_controls.assign(controls.size(), nullptr);
    m_controlBrushes.assign(controls.size(), nullptr);
    // Made in tab order, which is the order IsDialogMessage moves the focus in; the labels last.
    std::vector<std::size_t> order = tabOrder(controls);
    for (std::size_t place = 0; place < controls.size(); ++place)
        if (!takesFocus(controls[place].kind))
            order.push_back(place);
    for (const std::size_t place : order) {
        const Control &control = controls[place];
        const ControlClass kind = controlClass(control);
        const bool editBox = isEditBox(control.kind);
        const std::wstring caption = toWide(control.caption);
        const RECT at = placeOf(control, m_dpi);
        // An edit box lays its text out again for each font it is given: it is made empty and
        // given its text once it has its font, so that the help text is laid out once.
        HWND made = CreateWindowExW(kind.exStyle, kind.className, editBox ? L"" : caption.c_str(),
                                    WS_CHILD | WS_VISIBLE | kind.style, at.left, at.top, at.right - at.left,
                                    at.bottom - at.top, m_window,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + place)), instance, nullptr);
        if (!made)
            throw std::runtime_error(lastError(std::string("CreateWindowExW for ") + control.name));
        m_controls[place] = made;
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control)), FALSE);
        if (editBox) {
            SendMessageW(made, EM_SETLIMITTEXT, 0, 0); // no limit beyond the system's
            if (!caption.empty() && !SetWindowTextW(made, caption.c_str()))
                throw std::runtime_error(lastError(std::string("SetWindowTextW for ") + control.name));
        }
        if (textOf(made) != caption)
            throw std::runtime_error(std::string(control.name) + " does not show its caption");
        if (editBox || control.accessibleName)
            m_subclasses.emplace_back(made, editBox, control.accessibleName ? &m_names : nullptr);
        if (control.background)
            m_controlBrushes[place] = m_resources.brush(*control.background);
        if (control.accessibleName)
            m_names.add(made, toWide(control.accessibleName));
    }
    m_focus = m_controls[firstFocus(controls)];
}

HFONT Win32Form::fontOf(const Control &control)
{
    return m_resources.font(control.font ? *control.font : m_description.font, m_dpi);
}

void Win32Form::fitClientArea()
{
    // The frame may not be what the system said it would be (wine's, at 192 dpi): the client
    // area is measured, and the outer size corrected by what it lacks. A screen too small for the
    // window leaves it smaller, as the system decides.
    const SIZE wanted = clientSize(m_description, m_dpi);
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT client{}, frame{};
        if (!GetClientRect(m_window, &client) || !GetWindowRect(m_window, &frame))
            throw std::runtime_error(lastError("GetClientRect"));
        if (client.right == wanted.cx && client.bottom == wanted.cy)
            return;
        if (!SetWindowPos(m_window, nullptr, 0, 0, frame.right - frame.left + wanted.cx - client.right,
                          frame.bottom - frame.top + wanted.cy - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
            throw std::runtime_error(lastError("SetWindowPos"));
    }
}

void Win32Form::rescale(int dpi)
{
    m_dpi = dpi;
    fitClientArea();
    const auto &controls = m_description.controls;
    for (std::size_t place = 0; place < controls.size(); ++place) {
        const RECT at = placeOf(controls[place], dpi);
        if (!SetWindowPos(m_controls[place], nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                          SWP_NOZORDER | SWP_NOACTIVATE))
            throw std::runtime_error(lastError(std::string("SetWindowPos for ") + controls[place].name));
        SendMessageW(m_controls[place], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(controls[place])), TRUE);
    }
    m_picture = &m_resources.picture(dpi);
}

const BackgroundRendering &Win32Form::pictureRendering() const
{
    return m_picture->rendering();
}

void Win32Form::show()
{
    ShowWindow(m_window, SW_SHOW);
    if (!IsWindowVisible(m_window))
        throw ToolkitFailure(Toolkit::Operation::Show, m_description.name);
}

void Win32Form::hide()
{
    ShowWindow(m_window, SW_HIDE);
    if (IsWindowVisible(m_window))
        throw ToolkitFailure(Toolkit::Operation::Hide, m_description.name);
}

void Win32Form::setText(std::size_t box, std::string_view text)
{
    const std::wstring shown = toWide(text);
    HWND edit = m_controls.at(box);
    // The whole text replaced, not undoably, as WM_SETTEXT replaces it, but without what
    // WM_SETTEXT adds: the selection put back at the start and scrolled to, and the box's layout
    // dropped. Each of those makes the box lay its text out again in its face.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    if (textOf(edit) != shown)
        throw ToolkitFailure(Toolkit::Operation::SetText, m_description.controls[box].name);
}

void Win32Form::unload()
{
    m_programWindow = nullptr;
    HWND window = m_window;
    if (!DestroyWindow(window))
        throw ToolkitFailure(Toolkit::Operation::Unload, m_description.name, lastError("DestroyWindow"));
    if (IsWindow(window))
        throw ToolkitFailure(Toolkit::Operation::Unload, m_description.name, "the window is still there");
}

LRESULT CALLBACK Win32Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *form = static_cast<Win32Form *>(reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (auto *form = reinterpret_cast<Win32Form *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return form->onMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Form::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT paints every pixel, each once
    case WM_PAINT:
        paint();
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (HBRUSH brush = colourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            clicked(LOWORD(wParam));
        return 0;
    case WM_CLOSE: // no DestroyWindow here: the program window decides, and may free this form
        if (m_programWindow)
            m_programWindow->closeThroughFrame();
        return 0;
    case WM_ACTIVATE:
        // Windows does not keep a window's focus while it is inactive: it is kept here, and
        // given back once DefWindowProc has given the activated window the focus.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && IsChild(window, focused))
                m_focus = focused;
        }
        break;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_DPICHANGED: {
        const RECT &suggested = *reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // The system, not a click, changed the DPI, so no handler is running whose failure the
        // program could report: what cannot be scaled keeps its former size.
        try {
            rescale(HIWORD(wParam));
        } catch (const std::exception &) {
        }
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    }
    case WM_GETOBJECT: // a screen reader, most likely, looking at the window
        m_names.asked();
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        m_window = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Win32Form::paint()
{
    PAINTSTRUCT paint;
    if (HDC dc = BeginPaint(m_window, &paint)) {
        paintBackground(dc, paint.rcPaint);
        EndPaint(m_window, &paint);
    }
}

void Win32Form::paintBackground(HDC dc, const RECT &area) const
{
    // Each pixel once: the picture where it lies, the background colour only beyond it. The
    // picture keeps its size in layout pixels, so it grows with the DPI: in a rendering of that
    // size where there is one, pixel for pixel, and in the next larger one scaled down otherwise.
    const int width = twipsToPixels(backgroundWidth * twipsPerPixel, m_dpi);
    const int height = twipsToPixels(backgroundHeight * twipsPerPixel, m_dpi);
    if (area.left < width && area.top < height)
        m_picture->draw(dc, width, height);
    const RECT right{std::max<LONG>(area.left, width), area.top, area.right, area.bottom};
    const RECT below{area.left, std::max<LONG>(area.top, height), std::min<LONG>(area.right, width), area.bottom};
    for (const RECT &strip : {right, below})
        if (strip.left < strip.right && strip.top < strip.bottom)
            FillRect(dc, &strip, m_background);
}

HBRUSH Win32Form::colourControl(HDC dc, HWND control)
{
    const auto found = std::ranges::find(m_controls, control);
    if (found == m_controls.end())
        return nullptr;
    const auto place = static_cast<std::size_t>(found - m_controls.begin());
    const Control &entry = m_description.controls[place];
    if (entry.background) {
        SetBkColor(dc, RGB(entry.background->red, entry.background->green, entry.background->blue));
        return m_controlBrushes[place];
    }
    if (entry.kind != Kind::Label)
        return nullptr;
    // A label without a colour of its own lets the window show through: what the window paints
    // there is painted into the label, and its text drawn over it.
    RECT area{};
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT *>(&area), 2);
    POINT origin{};
    OffsetViewportOrgEx(dc, -area.left, -area.top, &origin);
    paintBackground(dc, area);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void Win32Form::clicked(int id)
{
    const auto place = static_cast<std::size_t>(id - firstControlId);
    // Last: the click's handler may unload and free this form.
    if (m_programWindow && id >= firstControlId && place < m_controls.size() &&
        m_description.controls[place].kind == Kind::PushButton)
        m_programWindow->click(place);
}

void Win32Form::restoreFocus() const
{
    if (m_focus && IsWindow(m_focus))
        SetFocus(m_focus);
}

} // namespace lotto
