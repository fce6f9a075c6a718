#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QEventLoop;

namespace lotto {

// Waits for windows to draw. A window has drawn a frame once its top-level widget has been
// painted: its controls are painted in the same pass, and the backing store is flushed to the
// screen before the next posted event is delivered.
class PaintWatch final : public QObject {
public:
    PaintWatch();
    ~PaintWatch() override;

    // Runs `action`, then the event loop until the top-level widget called `windowName` has been
    // painted and that frame flushed. False if that did not happen within `limit`.
    bool paintAfter(const QString &windowName, const std::function<void()> &action,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_windowName; // empty while nothing is awaited
    QEventLoop *m_loop = nullptr;
    bool m_painted = false;
};

} // namespace lotto
