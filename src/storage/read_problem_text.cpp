/*
 * Builds the same reasons as englishReason, but through Qt's translator in the context
 * "FileMessages". The English literals are the lookup keys, so a changed literal no longer finds
 * its translation and is shown in English. The numbered places let a translation put the figures
 * in another order.
 */
#include "storage/read_problem_text.h"

#include <QCoreApplication>

namespace orvant {

namespace {

// These words are translated on their own and then put into the ChoiceOutOfRange sentence, so each
// needs its own entry in the translations.
QString choiceName(AlarmChoice choice) {
    switch (choice) {
    case AlarmChoice::Repeat:
        return QCoreApplication::translate("FileMessages", "repeat");
    case AlarmChoice::Weekdays:
        return QCoreApplication::translate("FileMessages", "weekdays");
    case AlarmChoice::Day:
        return QCoreApplication::translate("FileMessages", "day");
    case AlarmChoice::Month:
        return QCoreApplication::translate("FileMessages", "month");
    case AlarmChoice::Sound:
        return QCoreApplication::translate("FileMessages", "sound");
    case AlarmChoice::Volume:
        return QCoreApplication::translate("FileMessages", "volume");
    }
    return {};
}

} // namespace

// The number and the text are converted once up front, though some problems use neither; a default
// of 0 or an empty text does no harm there.
QString readProblemText(const ReadProblemFacts& f) {
    const QString n = QString::number(f.number);
    const QString text = QString::fromStdString(f.text);
    switch (f.problem) {
    case ReadProblem::FileUnreadable:
        return QCoreApplication::translate("FileMessages", "%1: %2")
            .arg(text, QString::fromStdString(f.more));
    case ReadProblem::EndsBeforeItem:
        return QCoreApplication::translate("FileMessages", "the file ends before item %1").arg(n);
    case ReadProblem::ItemNotANumber:
        // Both values go in with one arg call, which fills the places in a single pass. With two
        // chained calls, an item's text that itself held "%2" would be taken for a place and
        // filled with the wrong value.
        return QCoreApplication::translate("FileMessages", "item %1 is not a number: %2")
            .arg(n, text);
    case ReadProblem::ItemNotAnOffset:
        return QCoreApplication::translate("FileMessages", "item %1 is not an offset to GMT: %2")
            .arg(n, text);
    case ReadProblem::ItemNotADate:
        return QCoreApplication::translate("FileMessages",
                                           "item %1 is not a date of the years 1 to 9999: %2")
            .arg(n, text);
    case ReadProblem::ItemOutOf16Bits:
        return QCoreApplication::translate("FileMessages", "item %1 is out of the 16-bit range: %2")
            .arg(n, text);
    case ReadProblem::NegativeCount:
        return QCoreApplication::translate("FileMessages", "a negative count");
    case ReadProblem::MoreLinesThanCount:
        return QCoreApplication::translate("FileMessages", "more lines than the count says");
    case ReadProblem::MoreThanTwentyLines:
        return QCoreApplication::translate("FileMessages", "more than twenty lines");
    case ReadProblem::NoZoneName:
        // The quotes belong to the translated sentence, so a language can use its own marks.
        return QCoreApplication::translate("FileMessages", "\"%1\" is no zone name").arg(text);
    case ReadProblem::LineForNoAlarmTime:
        return QCoreApplication::translate("FileMessages", "a line for no alarm time");
    case ReadProblem::ChoiceOutOfRange:
        // Sound with 9 reads "sound out of range: 9" when no translation is loaded.
        return QCoreApplication::translate("FileMessages", "%1 out of range: %2")
            .arg(choiceName(f.choice), n);
    case ReadProblem::NegativeAlarmCount:
        return QCoreApplication::translate("FileMessages", "the number of alarms is negative: %1")
            .arg(n);
    case ReadProblem::AlarmBeforeCalendar:
        return QCoreApplication::translate("FileMessages",
                                           "alarm %1 has no time after the start of the calendar")
            .arg(n);
    case ReadProblem::MoreAlarmsThanCount:
        return QCoreApplication::translate("FileMessages",
                                           "the file holds more than the %1 alarms it promises")
            .arg(n);
    }
    // An empty text, for a code outside the enumeration.
    return {};
}

} // namespace orvant
