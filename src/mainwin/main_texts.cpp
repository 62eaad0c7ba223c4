/*
 * Joins pattern pieces into one pattern, picks the moment to show and has formatSerial write it
 * with the date names. Callers pass the system time, which is shown as it is or first turned into
 * GMT or a slot's time. The functions keep no state of their own.
 */
#include "mainwin/main_texts.h"

#include "core/date_pattern.h"

namespace orvant {

// With date format 0, time format 0, local seconds on and the 12-hour clock, the pattern is "ddd
// dd mmm yy   hh:mm:ss a/p".
std::string systemTimeText(const FormatPatterns& p, SerialDate now) {
    return formatSerial(now,
                        "ddd  " + p.headerDatePattern + " yy   " + p.mainTimePattern +
                            p.localSecondsPattern + p.ampmPattern,
                        p.dateNames);
}

// The label is joined outside the pattern, so its letters are not taken for pattern letters.
std::string gmtTimeText(const FormatPatterns& p, const SlotTable& table, SerialDate now) {
    return "GMT : " + formatSerial(gmtNow(table, now),
                                   " " + p.headerDatePattern + " yy   " + p.mainTimePattern +
                                       p.localSecondsPattern + p.ampmPattern,
                                   p.dateNames);
}

// Seconds follow the main time format here, not the local-seconds switch that the headers use.
// With date format 2 the pattern begins with the two blanks.
std::string rowTimeText(const FormatPatterns& p, const SlotTable& table, int row, SerialDate now) {
    return formatSerial(slotTime(table, row, now),
                        p.rowDatePattern + "  " + p.mainTimePattern + p.mainSecondsPattern +
                            p.ampmPattern,
                        p.dateNames);
}

std::string separateClockTimeText(const FormatPatterns& p, const SlotTable& table, int clock,
                                  SerialDate now) {
    return formatSerial(slotTime(table, separateClockSlot(clock), now),
                        p.clockDatePattern + "  " + p.clockTimePattern + p.clockSecondsPattern +
                            p.ampmPattern,
                        p.dateNames);
}

namespace {

SerialDate localClockSource(const SlotTable& table, bool gmt, SerialDate now) {
    return gmt ? gmtNow(table, now) : now;
}

} // namespace

std::string localClockTimeText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                               SerialDate now) {
    return formatSerial(localClockSource(table, gmt, now), " " + p.mainTimePattern + p.ampmPattern,
                        p.dateNames);
}

// mainTimePattern holds no seconds itself, so the fixed ":ss" appears once, whatever the seconds
// settings say.
std::string localClockSecondsText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                                  SerialDate now) {
    return formatSerial(localClockSource(table, gmt, now),
                        p.mainTimePattern + ":ss" + p.ampmPattern, p.dateNames);
}

std::string localClockDateText(const FormatPatterns& p, const SlotTable& table, bool gmt,
                               SerialDate now) {
    const std::string day = gmt ? p.gmtClockDayPattern : std::string(" ddd  ");
    return p.localClockDatePrefix +
           formatSerial(localClockSource(table, gmt, now), day + p.headerDatePattern, p.dateNames);
}

// The mark is worked out from localSlot and not kept in the name, so it moves with the local row
// without any name being edited.
std::string rowNameCaption(const SlotTable& table, int row) {
    const std::string& name = table.slot[static_cast<std::size_t>(row)].name;
    return row == table.localSlot ? "* " + name : name;
}

// The caption is taken as given, not looked up in the table; row decides the time alone.
std::string taskbarCaptionText(const FormatPatterns& p, const SlotTable& table, int row,
                               const std::string& rowCaption, SerialDate now) {
    return rowCaption + formatSerial(slotTime(table, row, now),
                                     "  " + p.mainTimePattern + p.ampmPattern, p.dateNames);
}

} // namespace orvant
