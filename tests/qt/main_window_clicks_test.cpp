// The main window's buttons, clicked as the user clicks them, with a scripted random source.
#include "lotto_session.h"
#include "scripted_fakes.h"

#include <QClipboard>

#include <algorithm>
#include <cmath>

using namespace lotto;
using namespace Qt::StringLiterals;

namespace {

const float justBelowOne = std::nextafter(1.0f, 0.0f);

} // namespace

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

    void typeIntoEveryBox(const QString &text)
    {
        for (int position = 1; position <= 6; ++position)
            QTest::keyClicks(m_session->box(position), text);
    }

private slots:
    void cleanup()
    {
        m_session.reset();
        m_random.reset();
    }

    void shouldDrawEachBoxUpToItsOwnBound_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("highest");
        QTest::newRow("Draw 1") << 1 << u"53"_s;
        QTest::newRow("Draw 2") << 2 << u"52"_s;
        QTest::newRow("Draw 3") << 3 << u"51"_s;
        QTest::newRow("Draw 4") << 4 << u"50"_s;
        QTest::newRow("Draw 5") << 5 << u"49"_s;
        QTest::newRow("Draw 6") << 6 << u"48"_s;
    }

    void shouldDrawEachBoxUpToItsOwnBound()
    {
        QFETCH(int, position);
        QFETCH(QString, highest);
        startWith({justBelowOne, 0.0f});
        typeIntoEveryBox(u"typed"_s);
        const QByteArray button = "Cmd" + QByteArray::number(position);

        m_session->click(button);
        QStringList expected(6, u"typed"_s);
        expected[position - 1] = highest;
        QCOMPARE(m_session->boxTexts(), expected); // the other five keep their texts

        m_session->click(button);
        expected[position - 1] = u"1"_s;
        QCOMPARE(m_session->boxTexts(), expected);
        QCOMPARE(std::count(m_log.begin(), m_log.end(), "reseed"), 0);
    }

    void shouldFillAllSixBoxesFromOneToFiftyThree()
    {
        startWith({0.0f, 0.5f, justBelowOne, 0.25f, 0.25f, justBelowOne});
        m_session->click("Drawall");
        QCOMPARE(m_session->boxTexts(), (QStringList{u"1"_s, u"27"_s, u"53"_s, u"14"_s, u"14"_s, u"53"_s}));
        QCOMPARE(m_log.size(), std::size_t{12}); // a reseed and a draw per box
    }

    void shouldClearEveryBoxToOneSpace()
    {
        startWith({0.5f});
        m_session->click("Drawall");
        m_session->click("Clearall");
        QCOMPARE(m_session->boxTexts(), QStringList(6, u" "_s));
    }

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
        QLineEdit *box = m_session->box(4);
        QGuiApplication::clipboard()->setText(typed);
        box->paste();
        QCOMPARE(box->text(), typed); // no length limit
        m_session->click("Cmd4");
        QCOMPARE(box->text(), u"1"_s);
        box->paste();
        m_session->click("Clearall");
        QCOMPARE(box->text(), u" "_s);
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
