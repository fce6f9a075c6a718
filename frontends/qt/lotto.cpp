#include "frontends/qt/lotto.h"

#include <QGuiApplication>

namespace lotto {

QtLotto::QtLotto()
{
    QCoreApplication::setApplicationName(QStringLiteral("lotto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_DISPLAY_VERSION));
    // On Wayland the windows' app id, which names the desktop entry they belong to.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_APP_ID));
}

} // namespace lotto
