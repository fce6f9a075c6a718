// The help window as "Help/About" opens it: its place, its text and its "Main" button.
#include "tests/qt/lotto_session.h"
#include "tests/support/expected_windows.h"
#include "tests/support/scripted_fakes.h"
#include "program/faces.h"
#include "program/help_window_layout.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace lotto;
using namespace Qt::StringLiterals;

// Each test slot gets a program of its own: QTest runs init() before it, which starts a session
// and clicks HELP, and cleanup() after it, which destroys the session. The slots then compare the
// live widgets with the expected rows of Help1, with the program's helpText, and with pixels
// grabbed from the form. The event log and the random source are shared by the slots, and the
// script is empty because no draw button is clicked here.
class HelpWindowTest : public QObject {
    Q_OBJECT

    EventLog m_log;
    ScriptedRandomSource m_random{m_log, {}};
    std::unique_ptr<LottoSession> m_session;

    // The main window has a Text1 too, so the search starts from the help form. It is repeated at
    // each call because the form changes with the session.
    QPlainTextEdit *helpBox() const { return m_session->helpForm()->findChild<QPlainTextEdit *>(u"Text1"_s); }

    static QRect placeOf(const char *name)
    {
        const expected::Place place = expected::control("Help1", name).place;
        return {place.left, place.top, place.width, place.height};
    }

private slots:
    void init()
    {
        m_session = std::make_unique<LottoSession>(m_random);
        m_session->click("HELP");
        // When a check in init() fails, QTest skips the slot, so no slot runs with a null form.
        QVERIFY(m_session->helpForm());
        QVERIFY(QTest::qWaitForWindowExposed(m_session->helpForm()));
    }
    void cleanup() { m_session.reset(); }

    void shouldOpenWithCaptionSizeAndControls()
    {
        FormWidget *form = m_session->helpForm();
        const expected::Row &window = expected::window("Help1");
        QCOMPARE(form->objectName(), u"Help1"_s);
        QCOMPARE(form->windowTitle(), QString::fromStdString(window.caption));
        QCOMPARE(form->size(), QSize(window.place.width, window.place.height));
        QCOMPARE(helpBox()->geometry(), placeOf("Text1"));
        QCOMPARE(helpBox()->accessibleName(), QString::fromStdString(expected::control("Help1", "Text1").name));
        auto *back = form->findChild<QPushButton *>(u"Back"_s);
        QCOMPARE(back->text(), QString::fromStdString(expected::control("Help1", "Back").caption));
        QCOMPARE(back->geometry(), placeOf("Back"));
        QVERIFY2(back->font().family() == u"MS Sans Serif"_s
                     || back->font().family() == QLatin1StringView(lookAlikeOf("MS Sans Serif")),
                 qPrintable(back->font().family()));
        QCOMPARE(back->font().pointSizeF(), 8.25);
        QVERIFY(back->font().bold() && !back->font().italic());
        QVERIFY(!back->isDefault() && !back->autoDefault());
        // Direct children only: the text box has inner widgets of its own, such as its viewport,
        // which would spoil the count of two.
        QCOMPARE(form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 2);
    }

    void shouldHoldTheHelpTextLineForLine()
    {
        const QString expectedText = QString::fromStdString(expected::helpText());
        QCOMPARE(QString::fromUtf8(helpText), expectedText); // CR LF line ends, nothing after the last
        // toPlainText() ends lines with a bare LF. replace() changes a string in place, hence the
        // copy.
        QCOMPARE(helpBox()->toPlainText(), QString(expectedText).replace(u"\r\n"_s, u"\n"_s));
    }

    void shouldShowTheWholeTextWrappedWithoutScrollBars()
    {
        QPlainTextEdit *box = helpBox();
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Every line fits: the first one is at the top and the end of the text is inside the box.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        // cursorRect() is in viewport coordinates, so with the scroll value at 0 the end of the
        // text must lie above the viewport's height.
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(box->cursorRect(end).bottom() < box->viewport()->height());
        // Blocks 0, 2 and 4 are the long paragraphs, with blank lines as blocks 1 and 3. More than
        // one layout line means the paragraph was wrapped.
        for (int paragraph : {0, 2, 4})
            QVERIFY(box->document()->findBlockByNumber(paragraph).layout()->lineCount() > 1);
        QCOMPARE(box->font(), m_session->helpForm()->font()); // the window's, that is the default font
    }

    void shouldStartInTheTextAndTabToMain()
    {
        FormWidget *form = m_session->helpForm();
        form->activateWindow();
        // focusWidget() is null until the window is active, and the lines below dereference it.
        QVERIFY(QTest::qWaitForWindowActive(form));
        const std::vector<std::string> order = expected::tabOrder("Help1");
        QCOMPARE(order.size(), std::size_t{2});
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromStdString(order[0]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromStdString(order[1]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // out of the text, not into it
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromStdString(order[0]));
        // The box stays editable, so Tab has to leave it although an editable text box takes Tab
        // as input by default.
        QVERIFY(!helpBox()->isReadOnly());
    }

    void shouldDrawThePictureAndOrangeBelow()
    {
        const QImage image = m_session->helpForm()->grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(31, 158, 154));
        QCOMPARE(image.pixelColor(5, 450), QColor(255, 128, 0));
        // Row 399 is the 400th counted from 0 and still shows the picture.
        QCOMPARE(image.pixelColor(200, 399), QColor(31, 158, 154));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
