#pragma once
// The pattern elements from which every displayed time and date text is joined, built once per
// change of the format settings rather than on every draw.

#include "core/date_pattern.h"

#include <cstdint>
#include <string>

namespace orvant {

struct FormatPatterns {
    std::string ampmPattern;
    std::string mainTimePattern;
    std::string mainSecondsPattern;
    std::string localSecondsPattern;
    std::string rowDatePattern;
    std::string headerDatePattern;
    std::string clockTimePattern;
    std::string clockSecondsPattern;
    std::string clockDatePattern;
    // The local/GMT clock's date line: a prefix ("GMT: " or empty) and, in GMT mode, the
    // weekday part of its pattern. Set by the local clock's layout.
    std::string localClockDatePrefix;
    std::string gmtClockDayPattern;
    // The month and weekday names, the translation's once the windows have set them.
    DateNames dateNames;
    // Counts the builds of the elements: a text made from older ones is not kept.
    std::uint32_t generation = 0;
};

} // namespace orvant
