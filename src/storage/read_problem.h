#pragma once
// Why a record-line file counts as damaged, as a code and the figures it names: the model tells
// it in English, the windows in the user's language.

#include <stdexcept>
#include <string>

namespace orvant {

enum class ReadProblem {
    FileUnreadable,      // "PATH: REASON"
    EndsBeforeItem,      // "the file ends before item N"
    ItemNotANumber,      // "item N is not a number: \"TEXT\""
    ItemNotAnOffset,     // "item N is not an offset to GMT: VALUE"
    ItemNotADate,        // "item N is not a date of the years 1 to 9999: VALUE"
    ItemOutOf16Bits,     // "item N is out of the 16-bit range: \"TEXT\""
    NegativeCount,       // "a negative count"
    MoreLinesThanCount,  // "more lines than the count says"
    MoreThanTwentyLines, // "more than twenty lines"
    NoZoneName,          // "\"ZONE\" is no zone name"
    LineForNoAlarmTime,  // "a line for no alarm time"
    ChoiceOutOfRange,    // "CHOICE out of range: N"
    NegativeAlarmCount,  // "the number of alarms is negative: N"
    AlarmBeforeCalendar, // "alarm N has no time after the start of the calendar"
    MoreAlarmsThanCount, // "the file holds more than the N alarms it promises"
};

// The alarm choices a line of the alarm options holds, for ChoiceOutOfRange.
enum class AlarmChoice { Repeat, Weekdays, Day, Month, Sound, Volume };

// A problem and what it names: `number` the item, count, alarm or value; `text` the item's
// text as shown, the value written out, the zone or the path; `more` the path's reason.
struct ReadProblemFacts {
    ReadProblem problem = ReadProblem::FileUnreadable;
    long long number = 0;
    std::string text;
    std::string more;
    AlarmChoice choice = AlarmChoice::Repeat;
};

std::string englishReason(const ReadProblemFacts& facts);

// Raised for a file that cannot be opened, ends before the last item wanted, or holds an item
// or a line that cannot be; what() is the English reason.
class RecordReadError : public std::runtime_error {
public:
    explicit RecordReadError(ReadProblemFacts facts)
        : std::runtime_error(englishReason(facts)), facts_(std::move(facts)) {}
    explicit RecordReadError(ReadProblem problem, long long number = 0, std::string text = {})
        : RecordReadError(ReadProblemFacts{problem, number, std::move(text), {}}) {}
    const ReadProblemFacts& facts() const { return facts_; }

private:
    ReadProblemFacts facts_;
};

} // namespace orvant
