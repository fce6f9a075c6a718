// What the main window looks like when it opens: every control's place, caption, font and
// colour, the focus order, and the pixels of the background. What a scale can change (places,
// sizes, pixels, captions fitting) is run at scale factors 1, 1.25, 1.5 and 2 as well: the
// layout, in layout pixels, is the same at each.
#include "frontends/qt/lotto.h"
#include "tests/qt/background_drawn.h"
#include "tests/qt/expected_in_qt.h"
#include "tests/qt/lotto_session.h"
#include "tests/support/scripted_fakes.h"
#include "program/background.h"
#include "program/faces.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

using namespace lotto;
using namespace Qt::StringLiterals;

namespace {

// The free look-alike asked for where the face itself is missing.
QString lookAlike(const QString &face)
{
    return QString::fromLatin1(lookAlikeOf(face.toStdString()));
}

using expected::qs;

// Where control `name` of the main window lies, in layout pixels.
QRect placeOf(const std::string &name) { return expected::placeOf("LottoOrvel", name); }

// The main window's background colour, its size and its picture's size, in layout pixels.
QColor background() { return expected::backgroundOf("LottoOrvel"); }
QSize windowSize() { return expected::sizeOf("LottoOrvel"); }
QSize pictureSize() { return expected::pictureSizeOf("LottoOrvel"); }

QColor pixelAt(const QImage &image, QPoint logical)
{
    return image.pixelColor(logical * image.devicePixelRatio());
}

// The scale the test runs at (QT_SCALE_FACTOR): device pixels per layout pixel.
qreal scaleFactor()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    std::unique_ptr<LottoSession> m_session;

    QWidget *control(const QString &name) const { return m_session->mainForm()->findChild<QWidget *>(name); }

private slots:
    void init()
    {
        m_session = std::make_unique<LottoSession>(m_random);
        QVERIFY(QTest::qWaitForWindowExposed(m_session->mainForm()));
    }
    void cleanup() { m_session.reset(); }

    void shouldOpenWithCaptionClientSizeAndFrame()
    {
        FormWidget *form = m_session->mainForm();
        const expected::Row &window = expected::window("LottoOrvel");
        QCOMPARE(form->objectName(), u"LottoOrvel"_s);
        QCOMPARE(form->windowTitle(), qs(window.caption));
        QCOMPARE(form->size(), windowSize());
        const Qt::WindowFlags flags = form->windowHandle()->flags();
        QVERIFY(form->minimumSize() != form->maximumSize()); // resizable
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        QVERIFY(form->isWindow() && !form->isModal() && form->parentWidget() == nullptr);
    }

    void shouldCarryTheVersionRecord()
    {
        QtLotto lotto;
        QCOMPARE(QCoreApplication::applicationName(), u"lotto"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(LOTTO_DISPLAY_VERSION));
    }

    void shouldPlaceEveryControl_data()
    {
        QTest::addColumn<QRect>("geometry");
        for (const expected::Row &row : expected::controls("LottoOrvel"))
            QTest::newRow(row.control.c_str()) << placeOf(row.control);
    }

    void shouldPlaceEveryControl()
    {
        QFETCH(QRect, geometry);
        QWidget *widget = control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void shouldShowEveryCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessibleName");
        for (const expected::Row &row : expected::controls("LottoOrvel"))
            QTest::newRow(row.control.c_str()) << qs(row.caption) << qs(row.name);
    }

    void shouldShowEveryCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, accessibleName);
        QWidget *widget = control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(widget);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault() && !button->autoDefault());
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            QCOMPARE(box->text(), caption); // empty, not a space
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(!box->isReadOnly());
        } else {
            auto *label = qobject_cast<QLabel *>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
        }
        QCOMPARE(widget->accessibleName(), accessibleName);
    }

    void shouldKeepTheCreditNoticeOnOneLine()
    {
        auto *credit = qobject_cast<QLabel *>(control(u"Label2"_s));
        QVERIFY(!credit->text().isEmpty() && !credit->text().contains(u'\n'));
        QVERIFY(QFontMetrics(credit->font()).horizontalAdvance(credit->text()) <= credit->width());
    }

    void shouldAskForTheFontsOfTheLayout_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const expected::Row &row : expected::controls("LottoOrvel")) {
            const expected::Font &font = expected::fontOf(row);
            QTest::newRow(row.control.c_str()) << qs(font.face) << font.points << font.bold << font.italic;
        }
    }

    void shouldAskForTheFontsOfTheLayout()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFont asked = control(QString::fromLatin1(QTest::currentDataTag()))->font();
        QVERIFY2(asked.family() == face || asked.family() == lookAlike(face), qPrintable(u"asked for "_s + asked.family()));
        QCOMPARE(asked.pointSizeF(), points);
        QCOMPARE(asked.bold(), bold);
        QCOMPARE(asked.italic(), italic);
        const QString used = QFontInfo(asked).family();
        QVERIFY2(used == face || used == lookAlike(face), qPrintable(u"drawn with "_s + used));
        QCOMPARE(used, asked.family()); // a face that is installed: none was looked for in vain
    }

    void shouldFitEveryCaptionInsideItsButton()
    {
        const auto buttons = m_session->mainForm()->findChildren<QPushButton *>();
        const std::vector<expected::Row> controls = expected::controls("LottoOrvel");
        QCOMPARE(buttons.size(), std::count_if(controls.begin(), controls.end(),
                                               [](const expected::Row &row) { return row.kind == "button"; }));
        for (QPushButton *button : buttons) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize text = QFontMetrics(button->font()).size(Qt::TextSingleLine, button->text());
            QVERIFY2(text.width() <= room.width() && text.height() <= room.height(), qPrintable(button->text()));
        }
    }

    void shouldColourTheLabelAndTheBoxes()
    {
        const QImage image = m_session->mainForm()->grab().toImage();
        for (const expected::Row &row : expected::controls("LottoOrvel")) {
            if (!row.colour)
                continue;
            // Inside a label's border; clear of a box's frame and of the caret at its centre.
            const QPoint inside = row.kind == "label" ? QPoint(4, 4) : QPoint(5, 4);
            QVERIFY2(pixelAt(image, placeOf(row.control).topLeft() + inside) == expected::qColour(*row.colour),
                     row.control.c_str());
        }
    }

    void shouldDrawThePictureAtTheTopLeftAndOrangeBelow()
    {
        const QImage image = m_session->mainForm()->grab().toImage();
        const qreal scale = scaleFactor();
        QCOMPARE(image.devicePixelRatio(), scale);
        QCOMPARE(image.size(), (QSizeF(windowSize()) * scale).toSize());
        // The 40 rows above the picture's foot hold no control: there the window shows the
        // picture as it is, device pixel for device pixel wherever the scale has a rendering of
        // its own.
        const int foot = pictureSize().height();
        const BackgroundRendering &rendering = backgroundRenderingFor(scale);
        if (rendering.percent == qRound(scale * 100)) {
            const QRect rows = QRectF(0, (foot - 40) * scale, windowSize().width() * scale, 40 * scale).toRect();
            QCOMPARE(image.copy(rows), buildRendering(rendering.percent).copy(rows));
        }
        QCOMPARE(pixelAt(image, {5, 5}), QColor(31, 158, 154)); // the teal field
        for (QPoint below : {QPoint(10, foot), QPoint(5, 450), QPoint(480, 495)})
            QCOMPARE(pixelAt(image, below), background());
    }

    void shouldUncoverThePictureAndThenOrangeWhenWidenedWithoutMovingControls()
    {
        FormWidget *form = m_session->mainForm();
        const QRect drawAll = control(u"Drawall"_s)->geometry();
        form->resize(700, 650);
        const QImage image = form->grab().toImage();
        const qreal scale = scaleFactor();
        const BackgroundRendering &rendering = backgroundRenderingFor(scale);
        if (rendering.percent == qRound(scale * 100)) {
            // The picture's last columns, beyond the window's width, where no control lies.
            const QSize picture = pictureSize();
            const QRect uncovered = QRectF(windowSize().width() * scale, 0, (picture.width() - windowSize().width()) * scale,
                                           picture.height() * scale)
                                        .toRect();
            QCOMPARE(image.copy(uncovered), buildRendering(rendering.percent).copy(uncovered));
        }
        for (QPoint beyond : {QPoint(pictureSize().width() + 1, 380), QPoint(699, 10), QPoint(300, 640)})
            QCOMPARE(pixelAt(image, beyond), background());
        QCOMPARE(control(u"Drawall"_s)->geometry(), drawAll);
        QCOMPARE(control(u"Label2"_s)->geometry(), placeOf("Label2"));
    }

    void shouldStartInTheFirstBoxAndTabRoundTheWindow()
    {
        FormWidget *form = m_session->mainForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QStringList order;
        for (const std::string &name : expected::tabOrder("LottoOrvel"))
            order << qs(name);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        const QStringList wanted = order.mid(1) << order.first(); // and round to the first again
        QStringList seen;
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, wanted);
        for (const expected::Row &row : expected::controls("LottoOrvel"))
            if (row.tab == 0)
                QCOMPARE(control(qs(row.control))->focusPolicy(), Qt::NoFocus);
    }
};


QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
