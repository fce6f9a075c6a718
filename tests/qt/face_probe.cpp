// face_probe ABSENT: starts lotto, opens the main window and then the help window, draws each,
// and prints one line for each window and control that has a font of its own: "face", its name,
// the family it asks for and the family it is drawn in, separated by tabs. On the same standard
// output as fontconfig's FC_DEBUG report, so that the two stay in order. Last it asks Qt for the
// family ABSENT, which no system has: Qt asks fontconfig about it, and the report shows it.
#include "frontends/qt/lotto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

using namespace lotto;

namespace {

QWidget *topLevel(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1StringView(name) && widget->isVisible())
            return widget;
    std::fprintf(stderr, "no window %s\n", name);
    std::exit(EXIT_FAILURE);
}

void printFaces(QWidget *window)
{
    window->grab(); // draws every control, in every face it uses
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *widget : widgets)
        if (widget->testAttribute(Qt::WA_SetFont))
            std::printf("face\t%s\t%s\t%s\n", qPrintable(widget->objectName()), qPrintable(widget->font().family()),
                        qPrintable(QFontInfo(widget->font()).family()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: face_probe ABSENT\n");
        return EXIT_FAILURE;
    }
    QtLotto lotto;
    if (!lotto.start())
        return EXIT_FAILURE;
    QWidget *main = topLevel("LottoOrvel");
    printFaces(main);
    main->findChild<QAbstractButton *>(QStringLiteral("HELP"))->click();
    printFaces(topLevel("Help1"));
    std::printf("absent\t%s\n", qPrintable(QFontInfo(QFont(QString::fromLocal8Bit(argv[1]))).family()));
    return EXIT_SUCCESS;
}
