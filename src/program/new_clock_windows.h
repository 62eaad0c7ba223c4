#pragma once
// Tells of each clock window as it is made, so that the orchestration above the clocks can
// answer the requests a window sends up (its signals).

#include <QObject>

class QWidget;

namespace orvant {

class NewClockWindows : public QObject {
    Q_OBJECT
signals:
    // Clock `clock`'s window (0 the local/GMT clock, 1 to 8 the separate clocks) was made.
    void made(int clock, QWidget* window);
};

} // namespace orvant
