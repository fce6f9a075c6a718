#include "lotto.h"

#include <QCoreApplication>

namespace lotto {

Lotto::Lotto()
{
    QCoreApplication::setApplicationName(QStringLiteral("lotto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_DISPLAY_VERSION));
}

} // namespace lotto
