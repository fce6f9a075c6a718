/*
 * Waits for a named top-level window to paint by filtering the application's events. paintAfter()
 * sets the name and loop that eventFilter() reads, and clears them before returning.
 */
#include "bench/paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace lotto {

PaintWatch::PaintWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintWatch::paintAfter(const QString &windowName, const std::function<void()> &action,
                            std::chrono::milliseconds limit)
{
    QEventLoop loop;
    m_windowName = windowName;
    m_painted = false;
    m_loop = &loop;
    action();
    // A paint during action() needs no waiting; the quit it queued is dropped when loop is
    // destroyed.
    if (!m_painted) {
        // With loop as its context, the timer dies with it and cannot cut a later wait short.
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_loop = nullptr;
    m_windowName.clear();
    return m_painted;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted && !m_windowName.isEmpty()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && widget->objectName() == m_windowName) {
            m_painted = true;
            // Queued, so that the loop ends only once this paint pass and its flush are over.
            QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
    }
    // Returning true would keep the paint event from the widget.
    return false;
}

} // namespace lotto
