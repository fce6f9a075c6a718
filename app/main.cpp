#include "lotto.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Lotto lotto;
    if (!lotto.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
