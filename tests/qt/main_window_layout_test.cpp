// What the main window looks like when it opens: every control's place, caption, font and
// colour, the focus order, and the pixels of the background. What a scale can change (places,
// sizes, pixels, captions fitting) is run at scale factors 1, 1.25, 1.5 and 2 as well: the
// layout, in layout pixels, is the same at each.
#include "frontends/qt/lotto.h"
#include "tests/qt/background_drawn.h"
#include "tests/qt/lotto_session.h"
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "program/background.h"
#include "program/faces.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>


using namespace lotto;
using namespace Qt::StringLiterals;

namespace {

// Compares the freshly opened main window with two sources: the expected rows of LottoOrvel for
// places, captions and tab order, and the font constants below for the faces. Data-driven slots
// name each row after a control, and the slot finds its widget by that tag. Pixel checks grab the
// form and convert layout pixels to device pixels, so that the same numbers serve at every scale
// factor. init() starts a new session before each slot and each data row, and cleanup() destroys
// it, so a resize or a focus change does not reach the next one.
struct ExpectedFont {
    QString face;
    double points;
    bool bold;
    bool italic;
};

} // namespace

// Lets QTest keep an ExpectedFont in a data column. The macro specialises a Qt template and must
// stand at global scope, so the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(ExpectedFont)

namespace {

// The two flags are bold, then italic: boxes have neither, draw buttons both, command buttons bold
// alone.
const ExpectedFont boxFont{u"MS Sans Serif"_s, 8.25, false, false};
const ExpectedFont drawFont{u"MS Sans Serif"_s, 8.25, true, true};
const ExpectedFont commandFont{u"MS Sans Serif"_s, 8.25, true, false};
const QColor pink(255, 192, 192);

// The free look-alike asked for where the face itself is missing.
QString lookAlike(const QString &face)
{
    return QString::fromLatin1(lookAlikeOf(face.toStdString()));
}

// Where control `name` of the main window lies, in layout pixels.
QRect placeOf(const char *name)
{
    const expected::Place place = expected::control("LottoOrvel", name).place;
    return {place.left, place.top, place.width, place.height};
}

QString qs(const std::string &text) { return QString::fromStdString(text); }

// Takes a point in layout pixels. The product is rounded to whole device pixels: at a ratio of
// 1.25, (5, 5) becomes (6.25, 6.25) and reads pixel (6, 6).
QColor pixelAt(const QImage &image, QPoint logical)
{
    return image.pixelColor(logical * image.devicePixelRatio());
}

// The scale the test runs at (QT_SCALE_FACTOR): device pixels per layout pixel.
qreal scaleFactor()
{
    // Read from the environment and not from a grabbed image, so that the picture test can check
    // the image's ratio against it. Unset means 1.
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    // Declared after the log it refers to and before the session that refers to it: members are
    // destroyed in reverse order, so the session goes first.
    ScriptedRandomSource m_random{m_log, {}};
    std::unique_ptr<LottoSession> m_session;

    // Null when the form has no such control; slots that look up a data tag check for that first.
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
        QCOMPARE(form->size(), QSize(window.place.width, window.place.height));
        const Qt::WindowFlags flags = form->windowHandle()->flags();
        // A window of fixed size has equal minimum and maximum sizes.
        QVERIFY(form->minimumSize() != form->maximumSize()); // resizable
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        QVERIFY(form->isWindow() && !form->isModal() && form->parentWidget() == nullptr);
    }

    void shouldCarryTheVersionRecord()
    {
        // Constructed but not started: the application's name and version must be set by then.
        QtLotto lotto;
        QCOMPARE(QCoreApplication::applicationName(), u"lotto"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(LOTTO_DISPLAY_VERSION));
    }

    // QTest calls a _data function before init(), when m_session is null, so the rows can come
    // only from the expected tables and not from the widgets.
    void shouldPlaceEveryControl_data()
    {
        QTest::addColumn<QRect>("geometry");
        for (const expected::Row &row : expected::controls("LottoOrvel"))
            QTest::newRow(row.control.c_str()) << placeOf(row.control.c_str());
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
            // alignment() also carries a vertical flag, which the mask removes before the
            // comparison.
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(!box->isReadOnly());
        } else {
            // Whatever is neither a button nor a box must be a label; a control of another type
            // fails here.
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
        // Measured with the control's own font, so a look-alike face too wide for the label fails
        // as well.
        QVERIFY(QFontMetrics(credit->font()).horizontalAdvance(credit->text()) <= credit->width());
    }

    // Eighteen rows: the two labels, six boxes, six draw buttons and four command buttons.
    void shouldAskForTheFontsOfTheLayout_data()
    {
        QTest::addColumn<ExpectedFont>("font");
        QTest::newRow("Label1") << ExpectedFont{u"Comic Sans MS"_s, 14.25, true, false};
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            QTest::newRow(box) << boxFont;
        for (const char *draw : {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6"})
            QTest::newRow(draw) << drawFont;
        for (const char *command : {"Clearall", "Drawall", "HELP", "End"})
            QTest::newRow(command) << commandFont;
        QTest::newRow("Label2") << ExpectedFont{u"Arial"_s, 8.25, false, false};
    }

    void shouldAskForTheFontsOfTheLayout()
    {
        QFETCH(ExpectedFont, font);
        const QFont asked = control(QString::fromLatin1(QTest::currentDataTag()))->font();
        // Either face is right, depending on the fonts installed where the test runs.
        QVERIFY2(asked.family() == font.face || asked.family() == lookAlike(font.face), qPrintable(u"asked for "_s + asked.family()));
        QCOMPARE(asked.pointSizeF(), font.points);
        QCOMPARE(asked.bold(), font.bold);
        QCOMPARE(asked.italic(), font.italic);
        // QFont gives the family that was requested, QFontInfo the one the system matched to it.
        const QString used = QFontInfo(asked).family();
        QVERIFY2(used == font.face || used == lookAlike(font.face), qPrintable(u"drawn with "_s + used));
        QCOMPARE(used, asked.family()); // a face that is installed: none was looked for in vain
    }

    void shouldFitEveryCaptionInsideItsButton()
    {
        const auto buttons = m_session->mainForm()->findChildren<QPushButton *>();
        // Six draw buttons and four commands. Without the count, a missing button would go
        // unnoticed, since the loop visits only those found.
        QCOMPARE(buttons.size(), 10);
        for (QPushButton *button : buttons) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style's own answer for the room left to the caption within the button's frame
            // and margins.
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize text = QFontMetrics(button->font()).size(Qt::TextSingleLine, button->text());
            QVERIFY2(text.width() <= room.width() && text.height() <= room.height(), qPrintable(button->text()));
        }
    }

    void shouldColourTheLabelAndTheBoxes()
    {
        const QImage image = m_session->mainForm()->grab().toImage();
        const QRect label = placeOf("Label1");
        QCOMPARE(pixelAt(image, label.topLeft() + QPoint(4, 4)), QColor(255, 255, 0)); // inside its border
        // The boxes are still empty, so no digit can cover the sampled point.
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            QCOMPARE(pixelAt(image, placeOf(box).topLeft() + QPoint(5, 4)), pink);
    }

    void shouldDrawThePictureAtTheTopLeftAndOrangeBelow()
    {
        const QImage image = m_session->mainForm()->grab().toImage();
        const qreal scale = scaleFactor();
        QCOMPARE(image.devicePixelRatio(), scale);
        // Sizes are rounded to whole pixels: at 1.25, 492 by 501 becomes 615 by 626.25, so 615 by
        // 626.
        QCOMPARE(image.size(), (QSizeF(492, 501) * scale).toSize());
        // Rows 360 to 399 hold no control: there the window shows the picture as it is, device
        // pixel for device pixel wherever the scale has a rendering of its own.
        const BackgroundRendering &rendering = backgroundRenderingFor(scale);
        // At a scale without a rendering of its own, another percentage comes back and the exact
        // comparison is skipped; the sampled colours below are still checked.
        if (rendering.percent == qRound(scale * 100)) {
            // At 1.5 this is device rows 540 to 599 across a width of 738.
            const QRect rows = QRectF(0, 360 * scale, 492 * scale, 40 * scale).toRect();
            QCOMPARE(image.copy(rows), buildRendering(rendering.percent).copy(rows));
        }
        QCOMPARE(pixelAt(image, {5, 5}), QColor(31, 158, 154)); // the teal field
        // Row 400 is the first below the picture.
        for (QPoint orange : {QPoint(10, 400), QPoint(5, 450), QPoint(480, 495)})
            QCOMPARE(pixelAt(image, orange), QColor(255, 128, 0));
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
            // The window opened 492 wide and the picture reaches to 492 + 58 = 550, so widening
            // uncovers columns 492 to 549. At 2 the strip starts at 984 and is 116 by 800.
            const QRect uncovered = QRectF(492 * scale, 0, 58 * scale, 400 * scale).toRect(); // no control there
            QCOMPARE(image.copy(uncovered), buildRendering(rendering.percent).copy(uncovered));
        }
        // Two points to the right of the picture and one below it.
        for (QPoint orange : {QPoint(551, 380), QPoint(699, 10), QPoint(300, 640)})
            QCOMPARE(pixelAt(image, orange), QColor(255, 128, 0));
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
        // For an order A, B, C the presses must reach B, C, A: one press for each control, ending
        // where the focus began.
        const QStringList wanted = order.mid(1) << order.first(); // and round to the first again
        QStringList seen;
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, wanted);
        // A tab of 0 marks a control outside the focus order. NoFocus means that a click cannot
        // give it the focus either.
        for (const expected::Row &row : expected::controls("LottoOrvel"))
            if (row.tab == 0)
                QCOMPARE(control(qs(row.control))->focusPolicy(), Qt::NoFocus);
    }
};


QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
