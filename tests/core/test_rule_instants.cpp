// Hand-made locations change their offset exactly at the instants their rule defines, every
// year from 2026 to 2035, as the local row, as another row and as a clock. The instants are
// worked out here from each rule's own words with a calendar of the standard library: the
// European and UK rules at 01:00 GMT on the last Sundays of March and October, the US one at
// 02:00 of the location's clock on the second Sunday of March and the first of November, special
// dates and week rules at 02:00 standard time on the start day and 03:00 summer time on the end
// day.

#include "core/rule_dates.h"
#include "core/slot_table.h"

#include <QDateTime>
#include <QTest>
#include <chrono>

using namespace orvant;
using namespace std::chrono;

namespace {

constexpr int kFirstYear = 2026;
constexpr int kLastYear = 2035;

struct Change {
    std::int64_t at = 0;
    double offset = 0;
    friend bool operator==(const Change&, const Change&) = default;
};
using Changes = std::vector<Change>;

// How a rule names its days.
enum class Law { European, Uk, Us, SpecialDates, WeekRule };

struct Rule {
    Law law = Law::European;
    double standard = 0;
    double summer = 0;
    // Special dates: month and day; week rules: month and week (5 = the last Sunday).
    unsigned startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
};

std::int64_t secondsOf(sys_days day, double hoursAfterMidnightGmt) {
    return sys_seconds{day}.time_since_epoch().count() + std::llround(hoursAfterMidnightGmt * 3600);
}

std::int64_t startOfYear(int y) {
    return secondsOf(sys_days{year{y} / January / 1}, 0);
}

sys_days sunday(int y, unsigned m, unsigned week) {
    const year_month ym = year{y} / month{m};
    if (week == 5) {
        return sys_days{ym / Sunday[last]};
    }
    return sys_days{ym / Sunday[week]};
}

// The rule's changes over 2026 to 2035, from its definition.
Changes expectedChanges(const Rule& r) {
    Changes changes;
    for (int y = kFirstYear - 1; y <= kLastYear + 1; ++y) {
        std::int64_t start = 0;
        std::int64_t end = 0;
        switch (r.law) {
        case Law::European:
        case Law::Uk:
            start = secondsOf(sunday(y, 3, 5), 1);
            end = secondsOf(sunday(y, 10, 5), 1);
            break;
        case Law::Us:
            start = secondsOf(sunday(y, 3, 2), 2 - r.standard);
            end = secondsOf(sunday(y, 11, 1), 2 - r.summer);
            break;
        case Law::SpecialDates:
            start = secondsOf(sys_days{year{y} / month{r.startMonth} / day{r.startDay}},
                              2 - r.standard);
            end = secondsOf(sys_days{year{y} / month{r.endMonth} / day{r.endDay}}, 3 - r.summer);
            break;
        case Law::WeekRule:
            start = secondsOf(sunday(y, r.startMonth, r.startDay), 2 - r.standard);
            end = secondsOf(sunday(y, r.endMonth, r.endDay), 3 - r.summer);
            break;
        }
        changes.push_back({start, r.summer});
        changes.push_back({end, r.standard});
    }
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.at < b.at; });
    std::erase_if(changes, [](const Change& c) {
        return c.at < startOfYear(kFirstYear) || c.at >= startOfYear(kLastYear + 1);
    });
    return changes;
}

// The week code of a rule's months (Feb, March, April, Sept., Oct.) and weeks.
int codeOf(const Rule& r) {
    const auto index = [](unsigned m) { return m <= 4 ? int(m) - 2 : int(m) - 6; };
    return weekRuleCode(index(r.startMonth), int(r.startDay), index(r.endMonth), int(r.endDay));
}

// The slot as the location setup leaves it; the special dates in the year before.
LocationSlot slotOf(const Rule& r) {
    LocationSlot s;
    s.name = "Hand-made";
    s.standardOffset = r.standard;
    s.summerOffset = r.summer;
    switch (r.law) {
    case Law::European:
        s.dstRule = kDstEuropean;
        break;
    case Law::Uk:
        s.dstRule = kDstUk;
        break;
    case Law::Us:
        s.dstRule = kDstUs;
        break;
    case Law::SpecialDates:
        s.dstRule = kDstSpecialDates;
        s.dstStart = makeDate(kFirstYear - 1, int(r.startMonth), int(r.startDay));
        s.dstEnd = makeDate(kFirstYear - 1, int(r.endMonth), int(r.endDay));
        break;
    case Law::WeekRule:
        s.dstRule = std::int16_t(codeOf(r));
        break;
    }
    return s;
}

SerialDate serialAt(std::int64_t t) {
    return 25569.0 + double(t) / 86400.0;
}

QString utcText(std::int64_t t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString listed(const Changes& changes) {
    QStringList parts;
    for (const Change& c : changes) {
        parts << QStringLiteral("%1 -> %2").arg(utcText(c.at)).arg(c.offset);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

Q_DECLARE_METATYPE(Rule)

class RuleInstantsTest : public QObject {
    Q_OBJECT
private slots:
    void changesAtTheRulesInstants_data();
    void changesAtTheRulesInstants();
};

void RuleInstantsTest::changesAtTheRulesInstants_data() {
    QTest::addColumn<Rule>("rule");
    using enum Law;
    QTest::newRow("European, Berlin") << Rule{European, 1, 2};
    QTest::newRow("European, Helsinki") << Rule{European, 2, 3};
    QTest::newRow("European, Azores") << Rule{European, -1, 0};
    QTest::newRow("European, Lisbon") << Rule{European, 0, 1};
    QTest::newRow("UK, London") << Rule{Uk, 0, 1};
    QTest::newRow("US, New York") << Rule{Us, -5, -4};
    QTest::newRow("US, Los Angeles") << Rule{Us, -8, -7};
    QTest::newRow("US, half an hour: St. John's") << Rule{Us, -3.5, -2.5};
    QTest::newRow("special dates, north, half an hour")
        << Rule{SpecialDates, 3.5, 4.5, 3, 22, 9, 22};
    QTest::newRow("special dates, south, across the new year")
        << Rule{SpecialDates, -3, -2, 10, 15, 2, 20};
    QTest::newRow("special dates, a half-hour step") << Rule{SpecialDates, 10.5, 11, 10, 4, 4, 5};
    QTest::newRow("week rule, north, last Sundays") << Rule{WeekRule, 2, 3, 3, 5, 10, 5};
    QTest::newRow("week rule, north, March to October") << Rule{WeekRule, -6, -5, 3, 2, 10, 1};
    QTest::newRow("week rule, north, April to September") << Rule{WeekRule, 4, 5, 4, 1, 9, 5};
    QTest::newRow("week rule, south, Sydney") << Rule{WeekRule, 10, 11, 10, 1, 4, 1};
    QTest::newRow("week rule, south, Auckland") << Rule{WeekRule, 12, 13, 9, 5, 4, 1};
    QTest::newRow("week rule, south, three quarters: Chatham")
        << Rule{WeekRule, 12.75, 13.75, 9, 5, 4, 1};
    QTest::newRow("week rule, south, a half-hour step: Lord Howe")
        << Rule{WeekRule, 10.5, 11, 10, 1, 4, 1};
    QTest::newRow("week rule, south, second Sundays") << Rule{WeekRule, -4, -3, 10, 2, 3, 2};
}

void RuleInstantsTest::changesAtTheRulesInstants() {
    QFETCH(Rule, rule);
    const Changes expected = expectedChanges(rule);
    QCOMPARE(expected.size(), std::size_t(2 * (kLastYear - kFirstYear + 1)));

    // The location as the local row, as another row (the local one on GMT) and as a clock.
    for (const int slot : {0, 5, 14}) {
        SlotTable table;
        RuleDates dates;
        table.slot[0] = {"GMT", 0, 0, 0, 0, 0, kDstNone};
        table.slot[static_cast<std::size_t>(slot)] = slotOf(rule);
        table.localSlot = 0;
        Changes found;
        for (int y = kFirstYear; y <= kLastYear; ++y) {
            // The year's timeline, as the tick has it after the first new day of the year.
            const SerialDate utc = serialAt(startOfYear(y) + 12 * 3600);
            updateOffsets(table, utc, {});
            refreshSlotRuleDates(table, dates, systemTimeAt(table, utc));
            updateOffsets(table, utc, {});
            for (const OffsetChange& c : table.timelines[std::size_t(slot)].timeline.changes) {
                if (c.at >= startOfYear(y) && c.at < startOfYear(y + 1)) {
                    found.push_back({c.at, c.offset});
                }
            }
            // Either side of each change of the year, the offset in force and the time shown.
            for (const Change& e : expected) {
                if (e.at < startOfYear(y) || e.at >= startOfYear(y + 1)) {
                    continue;
                }
                for (const std::int64_t t : {e.at - 1, e.at}) {
                    updateOffsets(table, serialAt(t), {});
                    const double offset = t == e.at                 ? e.offset
                                          : e.offset == rule.summer ? rule.standard
                                                                    : rule.summer;
                    const std::int64_t shown = std::llround(
                        (slotTime(table, slot, systemTimeAt(table, serialAt(t))) - 25569.0) *
                        86400.0);
                    const std::int64_t expectedShown = t + std::llround(offset * 3600);
                    QVERIFY2(
                        shown == expectedShown,
                        qPrintable(QStringLiteral("slot %1 at %2 UTC shows %3, the rule says %4")
                                       .arg(slot)
                                       .arg(utcText(t), utcText(shown), utcText(expectedShown))));
                }
            }
        }
        QVERIFY2(found == expected,
                 qPrintable(QStringLiteral("slot %1:\n found    %2\n expected %3")
                                .arg(slot)
                                .arg(listed(found), listed(expected))));
    }
}

QTEST_APPLESS_MAIN(RuleInstantsTest)
#include "test_rule_instants.moc"
