/*
 * Answers questions of DPI through user32 functions looked up by name at run time, so that the
 * program also starts on a Windows without them, and turns to older calls there. Each lookup is
 * made once and kept in a static. Awareness has to be declared before any window is made, since
 * the answers of the other functions depend on it.
 */
#include "frontends/win32/dpi.h"

#include "frontends/win32/system_function.h"

namespace lotto {

namespace {

template <typename Function>
Function user32Function(const char *name)
{
    // No reference is taken, so none is released: user32 stays loaded because the program itself
    // imports from it.
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return systemFunction<Function>(user32, name);
}

using SetProcessDpiAwarenessContextFunction = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
using GetDpiForSystemFunction = UINT(WINAPI *)();
using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);

} // namespace

void declareDpiAwareness()
{
    static const auto setAwareness = user32Function<SetProcessDpiAwarenessContextFunction>("SetProcessDpiAwarenessContext");
    // Fails with ERROR_ACCESS_DENIED once the manifest has set it, which is the usual case.
    if (setAwareness)
        setAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    else
        SetProcessDPIAware();
}

namespace {

int screenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
    if (screen)
        ReleaseDC(nullptr, screen);
    // Without a screen context, or with an answer of zero or less, 96 stands in, so callers can
    // scale by the result.
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

int systemDpi()
{
    static const auto dpiForSystem = user32Function<GetDpiForSystemFunction>("GetDpiForSystem");
    return dpiForSystem ? static_cast<int>(dpiForSystem()) : screenDpi();
}

int dpiOf(HWND window)
{
    static const auto dpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (dpiForWindow) {
        // Windows answers 0 for a handle that is no window; the screen's DPI is used then.
        if (const UINT dpi = dpiForWindow(window))
            return static_cast<int>(dpi);
    }
    return screenDpi();
}

SIZE outerSize(SIZE client, DWORD style, DWORD exStyle, int dpi)
{
    static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    // The older function takes no DPI and measures the frame by the system's own metrics.
    const bool adjusted = adjustForDpi ? adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))
                                       : AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    // Without an answer the client size stands: the caller measures the client area and corrects.
    if (!adjusted)
        return client;
    // The frame grows outwards from the client area at 0,0, so left and top turn negative: a
    // client of 550 x 400 that becomes -8, -31, 558, 408 gives 566 x 439.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace lotto
