#include "frontends/qt/desktop_probe.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace lotto {

namespace {

// The three functions of libxcb's that the probe calls, as xcb.h declares them: the build needs
// no libxcb headers for them.
struct XcbConnection;
using XcbConnect = XcbConnection *(*)(const char *display, int *screen);
using XcbConnectionHasError = int (*)(XcbConnection *connection);
using XcbDisconnect = void (*)(XcbConnection *connection);

// libxcb is opened only here, once Qt has failed: linked in, it would stand ahead of Qt's own
// libraries in every symbol lookup made at start-up.
bool xServerAnswers(const char *display)
{
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr)
        return false;
    const auto connect = reinterpret_cast<XcbConnect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<XcbConnectionHasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<XcbDisconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = false;
    if (connect && hasError && disconnect) {
        XcbConnection *connection = connect(display, nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}

// WAYLAND_DISPLAY is a socket's path, or its name in XDG_RUNTIME_DIR, as libwayland reads it.
bool compositorAnswers(const char *waylandDisplay)
{
    std::string path = waylandDisplay;
    if (path.front() != '/') {
        const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        if (runtimeDir == nullptr)
            return false;
        path = std::string(runtimeDir) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

const char *nonEmpty(const char *value) { return value != nullptr && *value != '\0' ? value : nullptr; }

} // namespace

bool desktopAnswers(const char *xDisplay)
{
    // A compositor that started lotto hands it a connected socket instead.
    if (nonEmpty(std::getenv("WAYLAND_SOCKET")))
        return true;
    if (const char *waylandDisplay = nonEmpty(std::getenv("WAYLAND_DISPLAY")); waylandDisplay && compositorAnswers(waylandDisplay))
        return true;
    const char *display = xDisplay != nullptr ? xDisplay : nonEmpty(std::getenv("DISPLAY"));
    return display != nullptr && xServerAnswers(display);
}

std::string noDesktopMessage(const char *xDisplay)
{
    std::string tried;
    const auto add = [&tried](const std::string &what) { tried += (tried.empty() ? "" : " nor at ") + what; };
    if (const char *waylandDisplay = nonEmpty(std::getenv("WAYLAND_DISPLAY")))
        add("WAYLAND_DISPLAY=" + std::string(waylandDisplay));
    if (xDisplay != nullptr)
        add("-display " + std::string(xDisplay));
    else if (const char *display = nonEmpty(std::getenv("DISPLAY")))
        add("DISPLAY=" + std::string(display));

    if (tried.empty())
        return "lotto: no desktop to open the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
               "is set; start lotto from a desktop session, or over ssh with ssh -X";
    return "lotto: no desktop answers at " + tried +
           "; check that the desktop session is running and that DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) names it";
}

} // namespace lotto
