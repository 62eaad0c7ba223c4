#pragma once
// The desktop's notification service (org.freedesktop.Notifications on the session bus): one
// notification at most for each owner, replaced when shown again, withdrawn on request or when
// its owner goes. Calls are asynchronous, so a service that is slow or missing never holds up
// the windows; a missing one is silence.

#include "platform/platform.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QDBusPendingCallWatcher;

namespace orvant {

class DesktopNotices : public QObject {
    Q_OBJECT
public:
    DesktopNotices();

    void show(const DesktopNotice& notice, QObject* owner,
              std::function<void(const QString& action)> acted);
    void withdraw(QObject* owner);

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    struct Shown {
        const QObject* key = nullptr;
        QPointer<QObject> owner;
        std::function<void(const QString&)> acted;
        uint id = 0;       // the service's number, once it has answered
        int sent = 0;      // the last Notify sent for this owner
        bool gone = false; // withdrawn, or its owner gone: an answer still due is closed
    };
    Shown* find(const QObject* owner);
    void answered(const QObject* owner, int sent, QDBusPendingCallWatcher* call);
    void close(uint id);
    void forget(const QObject* owner);

    QDBusConnection bus_;
    std::vector<Shown> shown_;
    int sent_ = 0;
};

} // namespace orvant
