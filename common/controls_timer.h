#pragma once
// Window timers.

#include "common/control.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace kv {

// ------------------------------------------------------------------ Timer
// A window timer: Tick runs every Interval milliseconds while Enabled, and
// never once its window has been unloaded. Setting the interval starts the
// count again; enabling a timer already enabled does not.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    QString Name;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    std::function<void()> Tick;

private:
    void sync();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace kv
