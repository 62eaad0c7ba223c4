/*
 * Compares each reading with the one before: a step back or one of more than 90 seconds is a jump.
 */
#include "core/clock_jump.h"

namespace orvant {

bool ClockJumpWatch::jumped(SerialDate utcNow) {
    const bool jump = seen_ && (utcNow < last_ || utcNow - last_ > kLongestStep);
    seen_ = true;
    last_ = utcNow;
    return jump;
}

} // namespace orvant
