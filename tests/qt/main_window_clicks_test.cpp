// The main window's buttons, clicked as the user clicks them, with a scripted random source.
#include "tests/qt/lotto_session.h"
#include "tests/support/scripted_fakes.h"

#include <QClipboard>

#include <algorithm>
#include <cmath>

using namespace lotto;
using namespace Qt::StringLiterals;

class MainWindowClicksTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    std::unique_ptr<ScriptedRandomSource> m_random;
    std::unique_ptr<LottoSession> m_session;

    void startWith(std::deque<float> values)
    {
        m_random = std::make_unique<ScriptedRandomSource>(m_log, std::move(values));
        m_session = std::make_unique<LottoSession>(*m_random);
        m_log.clear();
    }

private slots:
    void cleanup()
    {
        m_session.reset();
        m_random.reset();
    }

    // Which button draws which box, up to which bound, is the shared layer's (tests/windows);
    // here the drawn text takes the place of whatever the user put in its box alone.
    void shouldReplaceWhateverTheUserPutInABox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits") << u"99"_s;
        QTest::newRow("non-ASCII") << u"Zwölf 十二 ٣"_s;
        QTest::newRow("long paste") << QString(100'000, u'7');
    }

    void shouldReplaceWhateverTheUserPutInABox()
    {
        QFETCH(QString, typed);
        startWith({0.0f});
        QGuiApplication::clipboard()->setText(typed);
        for (int position = 1; position <= 6; ++position)
            m_session->box(position)->paste();
        QCOMPARE(m_session->boxTexts(), QStringList(6, typed)); // no length limit
        m_session->click("Cmd4");
        QStringList expected(6, typed);
        expected[3] = u"1"_s;
        QCOMPARE(m_session->boxTexts(), expected); // the other five keep theirs
        m_session->box(4)->paste();
        m_session->click("Clearall");
        QCOMPARE(m_session->box(4)->text(), u" "_s);
    }

    void shouldShowOneAndTwoDigitNumbersCentred()
    {
        startWith({0.0f, 0.99f});
        m_session->click("Cmd1");
        m_session->click("Cmd2");
        for (int position : {1, 2}) {
            // Centred as the user sees it: the dark pixels of the digits leave as much pink on
            // their left as on their right, give or take a pixel.
            const QImage image = m_session->box(position)->grab().toImage();
            int first = image.width(), last = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 4; x < image.width() - 4; ++x) // inside the frame
                    if (image.pixelColor(x, y).lightness() < 100) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            QVERIFY(last > first);
            const int left = first, right = image.width() - 1 - last;
            QVERIFY2(std::abs(left - right) <= 2, qPrintable(u"%1 left, %2 right"_s.arg(left).arg(right)));
        }
    }
};

QTEST_MAIN(MainWindowClicksTest)
#include "main_window_clicks_test.moc"
