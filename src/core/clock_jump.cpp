#include "core/clock_jump.h"

namespace orvant {

bool ClockJumpWatch::jumped(SerialDate localNow, std::optional<double> utcOffset) {
    const bool jump =
        seen_ && (localNow < last_ || localNow - last_ > kLongestStep || utcOffset != lastOffset_);
    seen_ = true;
    last_ = localNow;
    lastOffset_ = utcOffset;
    return jump;
}

} // namespace orvant
