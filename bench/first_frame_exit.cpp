#include "bench/first_frame_exit.h"

#include "bench/paint_watch.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lotto {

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

// Tells startup_race the peak resident memory as the kernel counts it to the page (VmHWM), on the
// file descriptor it names. What getrusage() gives it after the end is coarser: from Linux 6.2 on
// the kernel keeps resident pages in per-CPU counters and sums them only roughly there, so that
// the figure falls short by up to some hundred kilobytes for each core a process has run on.
void reportPeakMemory()
{
    const char *descriptor = std::getenv("STARTUP_RACE_PEAK_FD");
    std::FILE *status = descriptor ? std::fopen("/proc/self/status", "r") : nullptr;
    if (!status)
        return;
    char line[256];
    long kilobytes = -1;
    while (kilobytes < 0 && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kilobytes = std::atol(line + 6);
    std::fclose(status);
    if (kilobytes >= 0)
        dprintf(std::atoi(descriptor), "%ld\n", kilobytes);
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
    reportPeakMemory();
    std::fflush(nullptr);
    std::_Exit(painted ? EXIT_SUCCESS : 2);
}

} // namespace lotto
