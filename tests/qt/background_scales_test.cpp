// The background at the scales of four screens side by side (four_screens.json): 100, 125, 150
// and 200 %, the last of 192 dpi. The main window is moved from screen to screen as a user drags
// it, and what it shows is read from its backing store, device pixel for device pixel. The
// renderings the build made are the yardstick.
#include "tests/qt/background_drawn.h"
#include "tests/qt/lotto_session.h"
#include "tests/support/scripted_fakes.h"

#include <QBackingStore>
#include <QScreen>
#include <QtMath>

using namespace lotto;
using namespace Qt::StringLiterals;

namespace {

const QColor teal(31, 158, 154);
const QColor mint(184, 240, 176); // the pale green dots
const QColor orange(255, 128, 0);

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// What the window shows after each of its paints: its backing store, device pixel for device
// pixel, as the screen is given it; copied during the paint, the only time the backing store
// vouches for it.
class ShownPicture : public QObject {
public:
    QImage last;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        m_painting = true;
        QCoreApplication::sendEvent(window, event);
        m_painting = false;
        QPaintDevice *device = window->backingStore()->paintDevice();
        if (device->devType() == QInternal::Image)
            last = static_cast<QImage *>(device)->copy();
        return true;
    }

private:
    bool m_painting = false;
};

} // namespace

class BackgroundScalesTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    std::unique_ptr<LottoSession> m_session;
    ShownPicture m_shown;

    FormWidget *form() const { return m_session->mainForm(); }

    // Drags the window onto `screen` and waits for it to be painted there.
    void moveTo(const QString &name)
    {
        QScreen *screen = screenNamed(name);
        QVERIFY2(screen, qPrintable(name));
        if (form()->screen() == screen)
            return;
        form()->move(screen->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(form()->screen(), screen);
        // Painted at the new scale, once the window system has settled on its new size there.
        QTRY_COMPARE(m_shown.last.devicePixelRatio(), screen->devicePixelRatio());
        QTRY_COMPARE(m_shown.last.size(), (QSizeF(form()->size()) * screen->devicePixelRatio()).toSize());
    }

    // Resizes the window, in layout pixels, and waits for it to be painted at that size.
    void resizeTo(QSize size)
    {
        form()->resize(size);
        QTRY_COMPARE(m_shown.last.size(), (QSizeF(size) * m_shown.last.devicePixelRatio()).toSize());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 4);
        QCOMPARE(screenNamed(u"200"_s)->devicePixelRatio(), 2.0);
    }
    void init()
    {
        m_session = std::make_unique<LottoSession>(m_random);
        form()->installEventFilter(&m_shown);
        QVERIFY(QTest::qWaitForWindowExposed(form()));
        QCOMPARE(form()->screen(), screenNamed(u"100"_s));
    }
    void cleanup() { m_session.reset(); }

    void shouldDrawEachRenderingAsTheBuildMadeIt_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("exposed");
        const QRect whole(0, 0, 550, 400);
        // Part of the picture, as a window repaints what another window uncovered: that part
        // drawn, nothing around it.
        const QRect part(101, 29, 203, 170);
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%d %%, whole", qRound(ratio * 100)) << ratio << whole;
            QTest::addRow("%d %%, part", qRound(ratio * 100)) << ratio << part;
        }
    }
    void shouldDrawEachRenderingAsTheBuildMadeIt()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, exposed);
        const QImage drawn = drawnBackground(ratio, exposed);
        const QRect device = QRectF(QRectF(exposed).topLeft() * ratio, QSizeF(exposed.size()) * ratio).toRect();
        QCOMPARE(drawn.copy(device), buildRendering(qRound(ratio * 100)).copy(device));
        if (exposed.width() < 550) {
            QCOMPARE(drawn.pixelColor(device.topLeft() - QPoint(1, 1)), QColor(Qt::magenta));
            QCOMPARE(drawn.pixelColor(device.bottomRight() + QPoint(1, 1)), QColor(Qt::magenta));
        }
    }

    // The picture the program showed before it was rendered when the program is built; a newer
    // librsvg may round an edge differently, but not visibly.
    void shouldRenderTheSamePictureAsBeforeAt100()
    {
        const QImage before = QImage(QFINDTESTDATA("../../assets/background.png")).convertToFormat(QImage::Format_RGB32);
        QImage now = buildRendering(100);
        QCOMPARE(now.size(), before.size());
        int worst = 0;
        qsizetype differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) {
                const int difference = largestChannelDifference(now.pixel(x, y), before.pixel(x, y));
                worst = std::max(worst, difference);
                differing += difference > 0;
            }
        QVERIFY2(worst <= 3 && differing <= now.width() * now.height() / 100,
                 qPrintable(u"%1 pixels differ, by up to %2"_s.arg(differing).arg(worst)));
    }

    void shouldShowTheRenderingOfTheScreensScaleAfterEachMove_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("unscaled"); // the scale has a rendering of its own
        QTest::newRow("100 % to 200 %") << u"100"_s << u"200"_s << true;
        QTest::newRow("200 % to 100 %") << u"200"_s << u"100"_s << true;
        QTest::newRow("200 % to 150 %") << u"200"_s << u"150"_s << true;
        QTest::newRow("150 % to 125 %") << u"150"_s << u"125"_s << false;
        QTest::newRow("125 % to 200 %") << u"125"_s << u"200"_s << true;
    }
    void shouldShowTheRenderingOfTheScreensScaleAfterEachMove()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, unscaled);
        moveTo(from);
        moveTo(to);
        const QImage image = m_shown.last;
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(ratio, screenNamed(to)->devicePixelRatio());
        // Rows 0 to 23 hold no control: there the window shows the picture as it is. (Which size
        // the window gets on its new screen is the window system's choice: some keep its layout
        // size, some its size in device pixels.)
        const QImage expected = buildRendering(to.toInt());
        const QRect rows(0, 0, std::min(image.width(), expected.width()), qRound(24 * ratio));
        if (unscaled)
            QCOMPARE(image.copy(rows), expected.copy(rows));
        QCOMPARE(image.pixelColor(QPoint(5, 5) * ratio), teal);
    }

    // At 200 % an edge of a flat shape goes from one colour to the other between two device
    // pixels, as in the 200 % rendering; the 100 % rendering stretched would blur it over more.
    void shouldKeepEdgesSharpAt200_data()
    {
        QTest::addColumn<QPoint>("outside"); // the last device pixel of the teal field
        QTest::addColumn<QPoint>("inwards"); // one device pixel towards the shape
        // The dot of radius 3 at (250, 140): its left edge on the row through its centre, its
        // top edge on the column through it, each at a whole layout pixel.
        QTest::newRow("left edge of a dot") << QPoint(493, 280) << QPoint(1, 0);
        QTest::newRow("top edge of a dot") << QPoint(500, 273) << QPoint(0, 1);
    }
    void shouldKeepEdgesSharpAt200()
    {
        QFETCH(QPoint, outside);
        QFETCH(QPoint, inwards);
        moveTo(u"200"_s);
        resizeTo(QSize(492, 501));
        const QImage image = m_shown.last;
        const QImage expected = buildRendering(200);
        const QImage stretched = buildRendering(100).scaled(1100, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int tolerance = 10; // where the dot's curve leaves a sliver of teal in a pixel
        for (int i = -3; i <= 4; ++i) {
            const QPoint at = outside + inwards * i;
            const QColor flat = i <= 0 ? teal : mint;
            QVERIFY2(largestChannelDifference(image.pixel(at), flat.rgb()) <= tolerance,
                     qPrintable(u"at %1, %2: %3, not %4"_s.arg(at.x()).arg(at.y())
                                    .arg(image.pixelColor(at).name(), flat.name())));
            QCOMPARE(image.pixel(at), expected.pixel(at));
        }
        QVERIFY(largestChannelDifference(stretched.pixel(outside), teal.rgb()) > tolerance);
        QVERIFY(largestChannelDifference(stretched.pixel(outside + inwards), mint.rgb()) > tolerance);
    }

    // Widened, the window uncovers the picture's right edge: at each scale the picture covers its
    // 550 x 400 layout pixels, that is as many device pixels as the scale says (825 x 600 at
    // 150 %), and orange the rest; every device pixel is painted.
    void shouldCoverExactlyItsDevicePixelsWhenWidened_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("covered"); // device pixels of the picture alone
        QTest::addColumn<bool>("unscaled");
        QTest::newRow("100 %") << u"100"_s << QSize(550, 400) << true;
        QTest::newRow("125 %") << u"125"_s << QSize(687, 500) << false; // column 687 half orange
        QTest::newRow("150 %") << u"150"_s << QSize(825, 600) << true;
        QTest::newRow("200 %") << u"200"_s << QSize(1100, 800) << true;
    }
    void shouldCoverExactlyItsDevicePixelsWhenWidened()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, covered);
        QFETCH(bool, unscaled);
        moveTo(screen);
        resizeTo(QSize(700, 650));
        const QImage image = m_shown.last;
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(image.size(), (QSizeF(700, 650) * ratio).toSize());

        // Right of every control, up to the picture's edge: the picture alone.
        const QRect uncovered(QPoint(qCeil(492 * ratio), 0), QPoint(covered.width() - 1, covered.height() - 1));
        if (unscaled) {
            QCOMPARE(image.copy(uncovered), buildRendering(screen.toInt()).copy(uncovered));
        } else {
            for (int y = uncovered.top(); y <= uncovered.bottom(); y += 7)
                for (int x = uncovered.left(); x <= uncovered.right(); x += 3)
                    QVERIFY(image.pixelColor(x, y) != orange);
        }
        const int right = qCeil(550 * ratio), below = qCeil(400 * ratio);
        for (int y = 0; y < image.height(); y += 5)
            QCOMPARE(image.pixelColor(right, y), orange);
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(image.pixelColor(x, below), orange);

        QImage painted(image.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        const QColor unpainted(255, 0, 255);
        painted.fill(unpainted);
        form()->render(&painted);
        QPoint first(-1, -1);
        for (int y = painted.height() - 1; y >= 0; --y)
            for (int x = painted.width() - 1; x >= 0; --x)
                if (painted.pixel(x, y) == unpainted.rgb())
                    first = QPoint(x, y);
        QVERIFY2(first == QPoint(-1, -1), qPrintable(u"unpainted at %1, %2"_s.arg(first.x()).arg(first.y())));
    }
};

QTEST_MAIN(BackgroundScalesTest)
#include "background_scales_test.moc"
