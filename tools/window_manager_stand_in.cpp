// window_manager_stand_in: does for wine on $DISPLAY the one thing of a window manager's that
// wine waits for: it marks each top-level window as normal (WM_STATE) once mapped, and as
// withdrawn once unmapped. Without it every hide and show of a window waits two seconds for a
// window manager that never answers. It draws no frames and moves and focuses nothing, so
// windows stay exactly their client size at the top left corner. Runs until the display closes
// or it is ended.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long withdrawnState = 0;
constexpr long normalState = 1;

int ignoreErrors(Display *, XErrorEvent *) { return 0; } // a window may be gone by the time we look

void setState(Display *display, Window window, Atom wmState, long state)
{
    const long value[2] = {state, 0}; // the state, and no icon window
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(value), 2);
    XFlush(display);
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_manager_stand_in: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return EXIT_FAILURE;
    }
    XSetErrorHandler(ignoreErrors);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            setState(display, event.xmap.window, wmState, normalState);
        else if (event.type == UnmapNotify && event.xunmap.event == DefaultRootWindow(display))
            setState(display, event.xunmap.window, wmState, withdrawnState);
    }
}
