#include "first_frame_exit.h"

#include "paint_watch.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A round trip: once the server has answered, it has handled every request sent before,
// the frame's image among them.
void waitForXServer()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

void exitAtFirstFrame(const QString &windowName, const std::function<void()> &showWindow)
{
    PaintWatch watch;
    const bool painted = watch.paintAfter(windowName, showWindow);
    if (painted)
        waitForXServer();
    else
        std::fprintf(stderr, "%s drew no frame\n", qPrintable(windowName));
    std::fflush(nullptr);
    std::_Exit(painted ? EXIT_SUCCESS : 2);
}
