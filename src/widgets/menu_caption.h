#pragma once
// A location name as a menu entry's caption: an ampersand in the name is shown, not taken as
// the entry's shortcut mark.

#include <QString>
#include <string>

namespace orvant {

inline QString menuCaption(const std::string& name) {
    return QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace orvant
