#include "locations/change_confirmation.h"

#include "locations/city_entry.h"

#include <QCoreApplication>
#include <cstdlib>

namespace orvant {

namespace {

// The rules as the confirmations name them, by the option of the editor's rule list.
const char* const kRuleCaptions[kRuleOptionCount] = {
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST None"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST European-Standard"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST US-Standard"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST Special Dates"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST UK-Standard"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "DST Special Weekends"),
};

// A figure as the confirmations write it: a space in front when not negative.
QString signedFigure(int value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

} // namespace

QString changeConfirmation(const QString& firstLine, int hours, int minutes,
                           std::optional<int> rule) {
    // Each figure chooses the plural form of its unit, "-1" as "1"; the English has one form.
    const int hourCount = std::abs(hours);
    const int minuteCount = std::abs(minutes);
    if (minutes != 0) {
        const QString minutesPart = QCoreApplication::translate("orvant::CityListEditor",
                                                                "%1 minutes", nullptr, minuteCount)
                                        .arg(signedFigure(minutes));
        return QCoreApplication::translate("orvant::CityListEditor",
                                           "%1\r\n\r\nTime difference :  %2 hours%3", nullptr,
                                           hourCount)
            .arg(firstLine, signedFigure(hours), minutesPart);
    }
    if (rule) {
        return QCoreApplication::translate("orvant::CityListEditor",
                                           "%1\r\n\r\nTime difference :  %2 hours\r\n\r\n%3",
                                           nullptr, hourCount)
            .arg(firstLine, signedFigure(hours),
                 QCoreApplication::translate("orvant::CityListEditor",
                                             kRuleCaptions[static_cast<std::size_t>(*rule)]));
    }
    return QCoreApplication::translate("orvant::CityListEditor",
                                       "%1\r\n\r\nTime difference :  %2 hours", nullptr, hourCount)
        .arg(firstLine, signedFigure(hours));
}

} // namespace orvant
