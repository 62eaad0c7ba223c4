/*
 * Sends notices to the notification service and matches its late answers to their owners through
 * shown_. show() reuses or adds the owner's entry, stamps it with a new send number and calls the
 * service without waiting; answered() later finds the entry by owner and number and stores the id.
 * Button presses and closings come back as signals that name the notification by this id alone.
 * withdraw() closes a notification whose id is known, else marks the entry gone, so that
 * answered() closes it on arrival.
 */
#include "platform/desktop_notices.h"

#include "platform/desktop_platform.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace orvant {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The icon and the desktop entry go by the program's desktop id.
const QString kDesktopId = QStringLiteral("internal.orvant.Orvant");
// Kept as unsigned char so that the urgency hint travels as a D-Bus byte; an int would go out as
// another type.
constexpr unsigned char kUrgencyCritical = 2;
constexpr unsigned char kUrgencyNormal = 1;

// Servers that read markup in the body take a plain text with these three escaped; the others
// show it as it is, and an alarm's message seldom holds them.
QString bodyText(QString text) {
    // The ampersand goes first; replaced last, it would escape again the ampersands that the other
    // two replacements bring in.
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DesktopNotices::DesktopNotices() : bus_(QDBusConnection::sessionBus()) {
    if (!bus_.isConnected()) {
        return;
    }
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

// The owner's address is only compared, never followed, so it serves even while the owner is being
// destroyed. Entries marked gone are passed over, so an owner shown again after such a withdrawal
// gets a fresh entry.
DesktopNotices::Shown* DesktopNotices::find(const QObject* owner) {
    const auto it = std::find_if(shown_.begin(), shown_.end(),
                                 [owner](const Shown& s) { return s.key == owner && !s.gone; });
    return it == shown_.end() ? nullptr : &*it;
}

void DesktopNotices::show(const DesktopNotice& notice, QObject* owner,
                          std::function<void(const QString&)> acted) {
    if (!bus_.isConnected()) {
        return;
    }
    Shown* shown = find(owner);
    if (shown == nullptr) {
        shown_.push_back(Shown{owner, owner, {}, 0, 0, false});
        shown = &shown_.back();
        connect(owner, &QObject::destroyed, this, [this, owner] { withdraw(owner); });
    }
    shown->acted = std::move(acted);
    shown->sent = ++sent_;

    QStringList actions;
    for (const auto& [key, label] : notice.actions) {
        actions << key << label;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(notice.critical ? kUrgencyCritical : kUrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), kDesktopId);
    // An id of 0 asks for a new notification, a known one replaces what is on the screen. As the
    // last argument 0 means no expiry, -1 the service's own choice.
    QDBusMessage message = call(QStringLiteral("Notify"));
    // A critical notice stays until it is acted on or withdrawn.
    message << QStringLiteral("ORVANT") << shown->id << kDesktopId << notice.title
            << bodyText(notice.body) << actions << hints << (notice.critical ? 0 : -1);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    // Captured as a number because the entry may move within shown_ or be erased before the answer
    // comes.
    const int sent = shown->sent;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, owner, sent](QDBusPendingCallWatcher* done) { answered(owner, sent, done); });
}

void DesktopNotices::answered(const QObject* owner, int sent, QDBusPendingCallWatcher* done) {
    done->deleteLater();
    const QDBusPendingReply<uint> reply = *done;
    if (reply.isError()) {
        return; // no service: the windows say it all
    }
    const uint id = reply.value();
    // A new owner shown twice before any answer makes two calls with id 0, and so two
    // notifications. Say they are sends 1 and 2: the entry holds 2, so the answer to 1 finds
    // nothing and is closed, while the answer to 2 gives the entry its id.
    const auto it = std::find_if(shown_.begin(), shown_.end(), [owner, sent](const Shown& s) {
        return s.key == owner && s.sent == sent;
    });
    if (it == shown_.end() || it->gone) {
        close(id); // withdrawn, or shown again, while the service was answering
        if (it != shown_.end()) {
            shown_.erase(it);
        }
        return;
    }
    it->id = id;
}

void DesktopNotices::withdraw(QObject* owner) {
    Shown* shown = find(owner);
    if (shown == nullptr) {
        return;
    }
    if (shown->id != 0) {
        close(shown->id);
        forget(owner);
    } else {
        shown->gone = true; // closed when the service answers
        shown->owner = nullptr;
        shown->acted = {};
    }
}

void DesktopNotices::close(uint id) {
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    bus_.asyncCall(message);
}

void DesktopNotices::forget(const QObject* owner) {
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [owner](const Shown& s) { return s.key == owner && !s.gone; }),
                 shown_.end());
}

void DesktopNotices::actionInvoked(uint id, const QString& action) {
    const auto it = std::find_if(shown_.begin(), shown_.end(),
                                 [id](const Shown& s) { return s.id == id && !s.gone; });
    if (it == shown_.end() || it->owner.isNull() || !it->acted) {
        return;
    }
    // The action may withdraw the notice and so end this entry.
    const std::function<void(const QString&)> acted = it->acted;
    acted(action);
}

void DesktopNotices::notificationClosed(uint id, uint /*reason*/) {
    // Without its entry the owner's next show() sends id 0 and gets a new notification. An id that
    // no entry holds changes nothing.
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [id](const Shown& s) { return s.id == id && !s.gone; }),
                 shown_.end());
}

void DesktopPlatform::showNotice(const DesktopNotice& notice, QObject* owner,
                                 std::function<void(const QString& action)> acted) {
    // Made with the first notice, so the session bus signals are not connected before one is
    // shown.
    if (!notices_) {
        notices_ = std::make_unique<DesktopNotices>();
    }
    notices_->show(notice, owner, std::move(acted));
}

void DesktopPlatform::withdrawNotice(QObject* owner) {
    if (notices_) {
        notices_->withdraw(owner);
    }
}

} // namespace orvant
