#include "core/dst_change.h"

#include "core/rule_dates.h"

#include <cmath>

namespace orvant {

namespace {

// Steps and offsets are whole minutes; sums of them are compared to a second.
bool sameHours(double a, double b) {
    return std::fabs(a - b) < 1.0 / 3600;
}

// Far enough back to lie before last year's change, whose day may fall up to six days later
// in the calendar than this year's, and still after the change before it.
constexpr double kYearBack = 372;

} // namespace

std::optional<std::int16_t> localDstDueOf(const LocationSlot& local) {
    if (local.standardOffset == local.summerOffset) {
        return std::nullopt;
    }
    return local.currentOffset == local.standardOffset ? std::int16_t{0} : std::int16_t{1};
}

double dstStepHours(const LocationSlot& local, std::int16_t due) {
    const double step = local.summerOffset - local.standardOffset;
    return due == 1 ? step : -step;
}

SerialDate lastChangeMoment(const LocationSlot& local, std::int16_t due, SerialDate gmtNow) {
    const SwitchHours hours = switchHours(local.dstRule, local.standardOffset, local.summerOffset);
    const SerialDate moment = due == 1
                                  ? local.dstStart + (hours.start - local.standardOffset) * kHour
                                  : local.dstEnd + (hours.end - local.summerOffset) * kHour;
    return moment <= gmtNow ? moment : moment - kYearBack;
}

bool computerTookStep(const Clock& clock, const LocationSlot& local, std::int16_t due) {
    const std::optional<double> after = clock.utcOffset();
    if (!after) {
        return false;
    }
    const SerialDate gmt = clock.now() - *after * kHour;
    const std::optional<double> before =
        clock.utcOffsetAt(lastChangeMoment(local, due, gmt) - kHour);
    return before && sameHours(*after - *before, dstStepHours(local, due));
}

std::string stepCaption(double hours) {
    const char sign = hours < 0 ? '-' : '+';
    const long minutes = std::lround(std::fabs(hours) * 60);
    if (minutes == 60) {
        return std::string("for  ") + sign + " 1  hour";
    }
    const long m = minutes % 60;
    return std::string("for  ") + sign + " " + std::to_string(minutes / 60) + ":" +
           (m < 10 ? "0" : "") + std::to_string(m) + "  hours";
}

} // namespace orvant
