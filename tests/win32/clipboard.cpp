// clipboard get | clipboard hold TEXT: the CLIPBOARD selection on $DISPLAY, as UTF-8 text.
//   get        prints what it holds; status 1 when nobody holds it or its holder gives no text.
//   hold TEXT  takes it with TEXT, and returns once another client has read TEXT from it (wine
//              reads a new holder's text into the Windows clipboard as soon as it sees one) or
//              after two seconds; a child serves TEXT until another client takes the selection.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr int answerMilliseconds = 2000;

struct Atoms {
    Atom clipboard, utf8, targets, into;
    explicit Atoms(Display *display)
        : clipboard(XInternAtom(display, "CLIPBOARD", False)), utf8(XInternAtom(display, "UTF8_STRING", False)),
          targets(XInternAtom(display, "TARGETS", False)), into(XInternAtom(display, "LOTTO_CLIPBOARD", False))
    {
    }
};

Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clipboard: cannot open display \"%s\"\n", XDisplayName(nullptr));
        std::exit(EXIT_FAILURE);
    }
    return display;
}

int get()
{
    Display *display = openDisplay();
    const Atoms atoms(display);
    if (XGetSelectionOwner(display, atoms.clipboard) == None) {
        std::fprintf(stderr, "clipboard: nobody holds the clipboard\n");
        return EXIT_FAILURE;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.into, window, CurrentTime);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerMilliseconds);
    XEvent event;
    while (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "clipboard: its holder did not answer\n");
            return EXIT_FAILURE;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (event.xselection.property == None) {
        std::fprintf(stderr, "clipboard: it holds no text\n");
        return EXIT_FAILURE;
    }
    Atom type = None;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char *text = nullptr;
    XGetWindowProperty(display, window, atoms.into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &length,
                       &remaining, &text);
    if (text != nullptr) {
        std::fwrite(text, 1, length, stdout);
        XFree(text);
    }
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}

// Answers one request for the selection; true when it handed over the text itself.
bool answer(Display *display, const Atoms &atoms, const XSelectionRequestEvent &request, const std::string &text)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = request.property != None ? request.property : request.target;
    bool gaveText = false;
    if (request.target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.utf8, XA_STRING};
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(offered), 3);
    } else if (request.target == atoms.utf8 || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
        gaveText = true;
    } else {
        reply.property = None;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent *>(&reply));
    XFlush(display);
    return gaveText;
}

[[noreturn]] void serve(const std::string &text, int readSignal)
{
    Display *display = openDisplay();
    const Atoms atoms(display);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, atoms.clipboard) != window)
        std::_Exit(EXIT_FAILURE);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            std::_Exit(EXIT_SUCCESS);
        if (event.type == SelectionRequest && answer(display, atoms, event.xselectionrequest, text) && readSignal >= 0) {
            (void)!write(readSignal, "r", 1);
            close(readSignal);
            readSignal = -1;
        }
    }
}

int hold(const std::string &text)
{
    int signal[2];
    if (pipe(signal) != 0) {
        std::perror("clipboard: pipe");
        return EXIT_FAILURE;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("clipboard: fork");
        return EXIT_FAILURE;
    }
    if (child == 0) {
        // It outlives the caller: no hold on the caller's output, which may be a pipe someone
        // waits to see closed.
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        close(signal[0]);
        serve(text, signal[1]);
    }
    close(signal[1]);
    pollfd read{signal[0], POLLIN, 0};
    poll(&read, 1, answerMilliseconds);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "get") == 0)
        return get();
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return hold(argv[2]);
    std::fprintf(stderr, "usage: clipboard get | clipboard hold TEXT\n");
    return EXIT_FAILURE;
}
