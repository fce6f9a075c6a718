// One "Help/About" then "Main" round trip, each switch until the new window has drawn its first
// frame, beside the same two switches between bare windows, destroyed and made afresh.
#include "bench/bare_window.h"
#include "bench/paint_watch.h"
#include "bench/side_by_side.h"
#include "frontends/qt/form.h"
#include "frontends/qt/lotto.h"
#include "program/help_window_layout.h"
#include "program/main_window_layout.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace lotto {

namespace {

constexpr int roundTrips = 200;
// Round trips before the timed ones: the fonts and the help window's first layout are paid for
// once per process, which start-up measures.
constexpr int warmUpRoundTrips = 3;

void switchingHelpAndMainBesideBareWindows(benchmark::State &state)
{
    PaintWatch watch;

    QtLotto lotto;
    const Program &program = lotto.program();
    // The deferred deletion of the form just unloaded belongs to the switch that unloaded it.
    const auto click = [&](const ProgramWindow &from, const char *button, const WindowDescription &to) {
        const bool painted = watch.paintAfter(QString::fromLatin1(to.name), [&] { lotto.toolkit().form(from)->button(button)->click(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return painted;
    };
    const auto ours = [&] {
        return click(program.mainWindow(), "HELP", helpWindowDescription) &&
               click(program.helpWindow(), "Back", mainWindowDescription);
    };

    // The bare main window destroyed, a bare help window shown, destroyed, a bare main window shown.
    std::unique_ptr<QWidget> window;
    const auto switchTo = [&](const WindowDescription &to) {
        return watch.paintAfter(bareWindowName(to), [&] {
            window.reset();
            window.reset(makeBareWindow(to));
            placeBesideOurs(*window);
            window->show();
        });
    };
    const auto bare = [&] { return switchTo(helpWindowDescription) && switchTo(mainWindowDescription); };

    bool ready = watch.paintAfter(QString::fromLatin1(mainWindowDescription.name), [&] { lotto.start(); }) &&
                 switchTo(mainWindowDescription);
    for (int i = 0; ready && i < warmUpRoundTrips; ++i)
        ready = ours() && bare();
    if (!ready) {
        state.SkipWithError("a window drew no frame");
        return;
    }
    timeSideBySide(state, ours, bare);
}
BENCHMARK(switchingHelpAndMainBesideBareWindows)->Iterations(roundTrips)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace lotto
