// clipboard COMMAND [ARGUMENT...]: runs COMMAND (the keys that copy, say), waits for a client to
// take the CLIPBOARD selection on $DISPLAY after it, and prints the text the selection then
// holds, as UTF-8. Status 1 when nothing takes the selection within two seconds (wine copies
// nothing from an empty selection) or its holder gives no text; COMMAND's status when it fails.
// Waiting for the new holder rather than reading at once, nothing stale is ever read.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto patience = std::chrono::seconds(2);

// Waits for an event of `type` (a core one, or XFixes's), reading what the server sends.
bool awaitEvent(Display *display, int type, XEvent &event)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XNextEvent(display, &event);
            if (event.type == type)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

int run(char *const command[])
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        std::_Exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return EXIT_FAILURE;
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: clipboard COMMAND [ARGUMENT...]\n");
        return EXIT_FAILURE;
    }
    Display *display = XOpenDisplay(nullptr);
    int fixesEvent = 0, fixesError = 0;
    if (display == nullptr || !XFixesQueryExtension(display, &fixesEvent, &fixesError)) {
        std::fprintf(stderr, "clipboard: no display \"%s\" with the XFIXES extension\n", XDisplayName(nullptr));
        return EXIT_FAILURE;
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom into = XInternAtom(display, "LOTTO_CLIPBOARD", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XFixesSelectSelectionInput(display, window, clipboard, XFixesSetSelectionOwnerNotifyMask);
    XSync(display, False); // listening before COMMAND runs

    if (const int status = run(argv + 1); status != 0)
        return status;
    XEvent event;
    if (!awaitEvent(display, fixesEvent + XFixesSelectionNotify, event)) {
        std::fprintf(stderr, "clipboard: nothing took the clipboard\n");
        return EXIT_FAILURE;
    }
    XConvertSelection(display, clipboard, utf8, into, window, CurrentTime);
    if (!awaitEvent(display, SelectionNotify, event) || event.xselection.property == None) {
        std::fprintf(stderr, "clipboard: its holder gave no text\n");
        return EXIT_FAILURE;
    }
    Atom type = None;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char *text = nullptr;
    XGetWindowProperty(display, window, into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &length, &remaining,
                       &text);
    if (text != nullptr) {
        std::fwrite(text, 1, length, stdout);
        XFree(text);
    }
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
