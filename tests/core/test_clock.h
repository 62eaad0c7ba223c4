#pragma once
// A clock the test sets by hand.

#include "core/clock.h"

struct TestClock : orvant::Clock {
    orvant::SerialDate value = 0;
    orvant::SerialDate now() const override { return value; }
};
