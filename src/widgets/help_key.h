#pragma once
// F1 in a window opens the help at that window's page.

#include <QString>

class QWidget;

namespace orvant {

class Platform;

// Help pages of the windows that have one.
namespace helppage {
inline const QString mainWindow = QStringLiteral("main-window");
inline const QString locationSetup = QStringLiteral("location-setup");
inline const QString cityListEditor = QStringLiteral("city-list-editor");
inline const QString alarmList = QStringLiteral("alarm-list");
inline const QString alarmSetup = QStringLiteral("alarm-setup");
inline const QString alarmWindow = QStringLiteral("alarm-window");
inline const QString saveSetup = QStringLiteral("save-setup");
inline const QString colors = QStringLiteral("colors");
inline const QString userNote = QStringLiteral("user-note");
inline const QString about = QStringLiteral("about");
inline const QString timeFormat = QStringLiteral("time-format");
} // namespace helppage

void addHelpKey(QWidget* window, Platform& platform, const QString& page);

} // namespace orvant
