#pragma once
// The hourglass pointer for the rest of a scope, however the scope is left.

#include "platform/platform.h"

namespace orvant {

class BusyPointer {
public:
    explicit BusyPointer(Platform& platform) : platform_(platform) {
        platform_.setBusyCursor(true);
    }
    ~BusyPointer() { platform_.setBusyCursor(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Platform& platform_;
};

} // namespace orvant
