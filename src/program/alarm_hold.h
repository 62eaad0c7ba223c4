#pragma once
// Holding the alarms: while any AlarmHold lives, the alarm watch rings nothing. Holds nest, so
// that a window, a question's modal loop or a watch pass can each hold without ending another's
// hold; what fell due meanwhile rings at the first pass once the last hold has ended.

#include "core/scoped_flag.h"

namespace orvant {

using AlarmHolds = ScopedFlag;
using AlarmHold = ScopedFlag::Guard;

} // namespace orvant
