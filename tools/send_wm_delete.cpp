// send_wm_delete WINDOW-ID: asks a window on $DISPLAY to close the way a window manager's close
// box does, with a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Like a window manager,
// it sends nothing to a window that does not list WM_DELETE_WINDOW in its WM_PROTOCOLS (a window
// manager would kill that client instead). Exit status 0 once the message is delivered.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

int g_xError = 0; // the first error the server reported, 0 while there was none

int recordError(Display *, XErrorEvent *event)
{
    if (g_xError == 0)
        g_xError = event->error_code;
    return 0;
}

// Decimal or 0x hex, as xwininfo and xdotool print window ids.
std::optional<Window> parseWindowId(const char *text)
{
    try {
        std::size_t used = 0;
        const Window window = std::stoul(text, &used, 0);
        if (text[used] == '\0')
            return window;
    } catch (const std::logic_error &) {
    }
    return std::nullopt;
}

bool listsProtocol(Display *display, Window window, Atom protocol)
{
    Atom *protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0)
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == protocol;
    XFree(protocols);
    return found;
}

// Returns the message for the user when the window could not be asked.
std::optional<std::string> askToClose(Display *display, Window window)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const bool takesDeleteWindow = listsProtocol(display, window, deleteWindow);
    XSync(display, False);
    if (g_xError != 0)
        return "there is no such window (X error " + std::to_string(g_xError) + ")";
    if (!takesDeleteWindow)
        return "the window does not list WM_DELETE_WINDOW in its WM_PROTOCOLS";

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    if (g_xError != 0)
        return "the X server refused the message (X error " + std::to_string(g_xError) + ")";
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Window> window = argc == 2 ? parseWindowId(argv[1]) : std::nullopt;
    if (!window) {
        std::fprintf(stderr, "usage: send_wm_delete WINDOW-ID (decimal or 0x hex)\n");
        return EXIT_FAILURE;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "send_wm_delete: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return EXIT_FAILURE;
    }
    XSetErrorHandler(recordError);
    const std::optional<std::string> failure = askToClose(display, *window);
    XCloseDisplay(display);
    if (failure) {
        std::fprintf(stderr, "send_wm_delete: window 0x%lx: %s\n", *window, failure->c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
