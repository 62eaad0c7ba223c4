/*
 * Turns the facts of a read problem into one English sentence, picked by the problem code.
 * RecordReadError calls it while it is being constructed, so the result becomes what(). Facts that
 * a code doesn't use are ignored.
 */
#include "storage/read_problem.h"

namespace orvant {

namespace {

const char* choiceName(AlarmChoice choice) {
    switch (choice) {
    case AlarmChoice::Repeat:
        return "repeat";
    case AlarmChoice::Weekdays:
        return "weekdays";
    case AlarmChoice::Day:
        return "day";
    case AlarmChoice::Month:
        return "month";
    case AlarmChoice::Sound:
        return "sound";
    case AlarmChoice::Volume:
        return "volume";
    }
    // Reached only by a value that is none of the enumerators, as the switch has no default.
    return "";
}

} // namespace

std::string englishReason(const ReadProblemFacts& f) {
    const std::string n = std::to_string(f.number);
    switch (f.problem) {
    case ReadProblem::FileUnreadable:
        return f.text + ": " + f.more;
    case ReadProblem::EndsBeforeItem:
        return "the file ends before item " + n;
    case ReadProblem::ItemNotANumber:
        // The readers pass this text with its quotes already on, so item 4 holding abc gives: item
        // 4 is not a number: "abc".
        return "item " + n + " is not a number: " + f.text;
    case ReadProblem::ItemNotAnOffset:
        return "item " + n + " is not an offset to GMT: " + f.text;
    case ReadProblem::ItemNotADate:
        return "item " + n + " is not a date of the years 1 to 9999: " + f.text;
    case ReadProblem::ItemOutOf16Bits:
        return "item " + n + " is out of the 16-bit range: " + f.text;
    case ReadProblem::NegativeCount:
        return "a negative count";
    case ReadProblem::MoreLinesThanCount:
        return "more lines than the count says";
    case ReadProblem::MoreThanTwentyLines:
        return "more than twenty lines";
    case ReadProblem::NoZoneName:
        // The zone comes bare, so the quotes are added here.
        return "\"" + f.text + "\" is no zone name";
    case ReadProblem::LineForNoAlarmTime:
        return "a line for no alarm time";
    case ReadProblem::ChoiceOutOfRange:
        // The std::string is needed because two plain char pointers can't be joined with +. Volume
        // with 300 gives "volume out of range: 300".
        return std::string(choiceName(f.choice)) + " out of range: " + n;
    case ReadProblem::NegativeAlarmCount:
        return "the number of alarms is negative: " + n;
    case ReadProblem::AlarmBeforeCalendar:
        return "alarm " + n + " has no time after the start of the calendar";
    case ReadProblem::MoreAlarmsThanCount:
        return "the file holds more than the " + n + " alarms it promises";
    }
    return {};
}

} // namespace orvant
