/*
 * Turns the format settings into pattern pieces held in one FormatPatterns, in a single pass, with
 * one helper serving the time formats of both the main window and the separate clocks.
 */
#include "mainwin/format_patterns.h"

namespace orvant {

namespace {

// Seconds stay apart from the time so that a text can leave them out: format 3 gives "h:mm" and
// ":ss".
void setTimeElements(std::string& time, std::string& seconds, int format) {
    switch (format) {
    case 0:
        time = "hh:mm";
        seconds.clear();
        break;
    case 1:
        time = "h:mm";
        seconds.clear();
        break;
    case 2:
        time = "hh:mm";
        seconds = ":ss";
        break;
    case 3:
        time = "h:mm";
        seconds = ":ss";
        break;
    default:
        break;
    }
}

} // namespace

void buildPatternElements(FormatPatterns& p, const Setup& setup) {
    // Counts every rebuild, even one that yields the same patterns.
    ++p.generation;
    p.ampmPattern = setup.hourMode == HourClock::Twelve ? " a/p" : "";
    setTimeElements(p.mainTimePattern, p.mainSecondsPattern, setup.mainTimeFormat);
    p.localSecondsPattern = setup.mainLocalSeconds ? ":ss" : "";
    switch (setup.mainDateFormat) {
    case 0:
        p.rowDatePattern = "dd mmm";
        p.headerDatePattern = "dd mmm";
        break;
    case 1:
        p.rowDatePattern = "d mmm";
        p.headerDatePattern = "d mmm";
        break;
    // The rows lose their date here while the header keeps one; an empty piece adds nothing when
    // joined.
    case 2:
        p.rowDatePattern.clear();
        p.headerDatePattern = "d mmm";
        break;
    default:
        break;
    }
    setTimeElements(p.clockTimePattern, p.clockSecondsPattern, setup.clockTimeFormat);
    switch (setup.clockDateFormat) {
    case 0:
        p.clockDatePattern = "dd mmm";
        break;
    case 1:
        p.clockDatePattern = "d mmm";
        break;
    default:
        p.clockDatePattern.clear();
        break;
    }
}

} // namespace orvant
