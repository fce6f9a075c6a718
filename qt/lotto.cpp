/*
 * Gives the running application its name and version when constructed.
 */
#include "lotto.h"

#include <QCoreApplication>

Lotto::Lotto()
{
    QCoreApplication::setApplicationName(QStringLiteral("lotto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_DISPLAY_VERSION));
}
