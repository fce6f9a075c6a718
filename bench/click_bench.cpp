// A click on "Draw ALL" until the six boxes hold their new texts, beside six setText calls on
// the six line edits of a bare window: six numbers from 1 to 53 made into texts, no draw rules.
#include "bench/bare_window.h"
#include "bench/paint_watch.h"
#include "bench/side_by_side.h"
#include "frontends/qt/form.h"
#include "frontends/qt/lotto.h"
#include "program/main_window_layout.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace lotto {

namespace {

constexpr int clicks = 20000;

void clickDrawAllBesideSixSetTexts(benchmark::State &state)
{
    PaintWatch watch;
    QtLotto lotto;
    const std::unique_ptr<QWidget> window(makeBareWindow(mainWindowDescription));
    placeBesideOurs(*window);
    if (!watch.paintAfter(QString::fromLatin1(mainWindowDescription.name), [&] { lotto.start(); }) ||
        !watch.paintAfter(window->objectName(), [&] { window->show(); })) {
        state.SkipWithError("a window drew no frame");
        return;
    }

    QAbstractButton *drawAll = lotto.toolkit().form(lotto.program().mainWindow())->button("Drawall");
    const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
    int number = 0;
    timeSideBySide(
        state,
        [&] {
            drawAll->click();
            return true;
        },
        [&] {
            for (QLineEdit *box : boxes) {
                number = number % 53 + 1;
                box->setText(QString::number(number));
            }
            return true;
        });
}
BENCHMARK(clickDrawAllBesideSixSetTexts)->Iterations(clicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace lotto
