// The computations behind the two location windows: short names for the rows, name order,
// what the setup dialog shows and hands back for each rule and for a zone's law, and the entry
// the editor makes of its controls.

#include "locations/city_entry.h"
#include "locations/location_choice.h"
#include "locations/location_name.h"
#include "locations/name_order.h"
#include "support/c_zone_reference.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace orvant;

namespace {

QStringList namesOf(const CityList& list) {
    QStringList names;
    for (const CityRecord& city : list) {
        names << QString::fromStdString(city.name);
    }
    return names;
}

// Only the names matter for ordering, so every other field is 0; a record with a standard offset
// other than 0 can then be told apart from these.
CityList cities(const QStringList& names) {
    CityList list;
    for (const QString& name : names) {
        list.push_back({name.toStdString(), 0, 0, 0, 0, 0});
    }
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot that has a
// partner ending in _data once for each row of that partner's table. A row must stream its values
// in the order and with the types of the addColumn calls, because QFETCH looks a value up by name
// and checks its type only at run time.
class LocationModelTest : public QObject {
    Q_OBJECT
private slots:
    void shortNames_data();
    void shortNames();
    void keyComparison_data();
    void keyComparison();
    void keyComparisonOfRandomNames();
    void nameOrder_data();
    void nameOrder();
    void details_data();
    void details();
    void chosenLocation_data();
    void chosenLocation();
    void zoneLawWindow_data();
    void zoneLawWindow();
    void offsetFigures_data();
    void offsetFigures();
    void summerHourFollowsTheStandardHour_data();
    void summerHourFollowsTheStandardHour();
    void weekRuleCodes();
    void weekPartsOfStandardDays();
    void entryUnderEdit_data();
    void entryUnderEdit();
};

void LocationModelTest::shortNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("city, country") << "Paris, France"
                                   << "Paris";
    // The cut falls exactly at the bracket, so the space before it stays in the result. The same
    // trailing space shows up again in the "Adelaide " row of chosenLocation_data.
    QTest::newRow("country in parentheses") << "Paris (France)"
                                            << "Paris ";
    QTest::newRow("spaces before the cut stay") << "Los Angeles  (USA)"
                                                << "Los Angeles  ";
    QTest::newRow("20 characters") << "Abcdefghijklmnopqrst"
                                   << "Abcdefghijklmn";
    // The limit of 14 applies even when a comma follows: "Rio de Janeiro" is 3 + 1 + 2 + 1 + 7 =
    // 14 characters, so the comma in 15th place is never reached.
    QTest::newRow("comma beyond the 14th") << "Rio de Janeiro, Brasil"
                                           << "Rio de Janeiro";
    QTest::newRow("parenthesis beyond the 14th") << "Saint Petersbu (RU)"
                                                 << "Saint Petersbu";
    QTest::newRow("starts with a comma") << ", France"
                                         << "";
    QTest::newRow("starts with a parenthesis") << "(none)"
                                               << "";
    QTest::newRow("only spaces") << "     "
                                 << "";
    // Six spaces and "Reykjavik" make 15 characters. The first 14 are kept, which leaves six
    // spaces and "Reykjavi", and only then do the leading spaces go. Trimming first would give the
    // whole "Reykjavik".
    QTest::newRow("leading spaces count among the 14") << "      Reykjavik, IS"
                                                       << "Reykjavi";
    // The ã takes two bytes in UTF-8. Counting bytes would end the name one letter earlier, at
    // "São Paulo Bra", and could split a character in other names.
    QTest::newRow("characters, not bytes") << "São Paulo Brasil Sul"
                                           << "São Paulo Bras";
    QTest::newRow("other scripts") << "Αθήνα, Ελλάδα"
                                   << "Αθήνα";
}

void LocationModelTest::shortNames() {
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QCOMPARE(QString::fromStdString(shortLocationName(name.toStdString())), shortName);
}

void LocationModelTest::nameOrder_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    const QStringList defaults{"London", "New York"};
    QTest::newRow("first") << defaults << "Berlin" << QStringList{"Berlin", "London", "New York"};
    QTest::newRow("between") << defaults << "Madrid" << QStringList{"London", "Madrid", "New York"};
    QTest::newRow("last") << defaults << "Zagreb" << QStringList{"London", "New York", "Zagreb"};
    QTest::newRow("letter case is no order")
        << defaults << "berlin" << QStringList{"berlin", "London", "New York"};
    // The new record goes in front of the first entry whose key is not smaller than its own. Equal
    // keys therefore put it before the old entry, here and in the next row.
    QTest::newRow("same name in other case goes first")
        << defaults << "LONDON" << QStringList{"LONDON", "London", "New York"};
    QTest::newRow("equal name goes first")
        << defaults << "London" << QStringList{"London", "London", "New York"};
    QTest::newRow("a space sorts before letters")
        << QStringList{"NewYork"} << "New York" << QStringList{"New York", "NewYork"};
    QTest::newRow("accented capitals and small letters alike")
        << QStringList{"ZÜRICH"} << "zürich" << QStringList{"zürich", "ZÜRICH"};
    // Folding case makes "zwolle" follow "Zagreb", while Ä has a higher code than any ASCII letter
    // and stays behind both. A locale's collation would place Ä near A and break this row.
    QTest::newRow("by character code: Z before Ä") << QStringList{"Zagreb", "Ängelholm"} << "zwolle"
                                                   << QStringList{"Zagreb", "zwolle", "Ängelholm"};
    QTest::newRow("Cyrillic small and capital alike")
        << QStringList{"МОСКВА"} << "москва" << QStringList{"москва", "МОСКВА"};
    // The search stops at the first entry that is not smaller. Oslo already is not smaller than
    // Madrid, so Madrid goes to the front, and the entries behind it keep their order although
    // Berlin should precede them by name.
    QTest::newRow("unsorted list loses nothing")
        << QStringList{"Oslo", "Berlin", "Zagreb"} << "Madrid"
        << QStringList{"Madrid", "Oslo", "Berlin", "Zagreb"};
    QTest::newRow("empty list") << QStringList{} << "Lima" << QStringList{"Lima"};
}

void LocationModelTest::keyComparison_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::newRow("equal") << "Oslo"
                           << "Oslo";
    QTest::newRow("case alone") << "oslo"
                                << "OSLO";
    QTest::newRow("prefix") << "New"
                            << "New York";
    QTest::newRow("longer") << "New York"
                            << "New";
    QTest::newRow("space before letters") << "New York"
                                          << "NewYork";
    QTest::newRow("empty") << ""
                           << "A";
    QTest::newRow("both empty") << ""
                                << "";
    QTest::newRow("ASCII before a capital umlaut") << "Zagreb"
                                                   << "Ängelholm";
    QTest::newRow("umlaut after the same start") << "Zürich"
                                                 << "ZURICH";
    QTest::newRow("small umlaut against capital") << "zürich"
                                                  << "ZÜRICH";
    QTest::newRow("ASCII name, other one longer in bytes") << "Zz"
                                                           << "Zä";
    // The codes of [ and _ lie between those of Z and a, so a comparison that folds letters must
    // leave them alone; the first characters differ only in case, and the second ones decide.
    QTest::newRow("brackets between the cases") << "a["
                                                << "A_";
    QTest::newRow("Cyrillic") << "москва"
                              << "МОСКВА";
}

// The same answer as comparing the two keys made whole.
void LocationModelTest::keyComparison() {
    QFETCH(QString, name);
    QFETCH(QString, other);
    const std::string a = name.toStdString();
    const std::string b = other.toStdString();
    // keyIsSmaller takes a plain name on the left and a finished key on the right. Both directions
    // are checked, so that a wrong answer for equal keys or for a prefix cannot hide behind a
    // right one the other way round.
    QCOMPARE(keyIsSmaller(a, nameOrderKey(b)), nameOrderKey(a) < nameOrderKey(b));
    QCOMPARE(keyIsSmaller(b, nameOrderKey(a)), nameOrderKey(b) < nameOrderKey(a));
}

void LocationModelTest::keyComparisonOfRandomNames() {
    // The pieces mix cases, ASCII characters next to the letter ranges, two-byte letters and a
    // lone 0xFF, which is never valid in UTF-8. The shortcut and the whole key must agree on
    // malformed names too, since names come from a file the user can edit.
    const std::vector<std::string> letters{"a",        "A",        "z",        "Z",        " ",
                                           "[",        "_",        "`",        "{",        "\x7F",
                                           "\xC3\xA4", "\xC3\x84", "\xC3\xBF", "\xD0\xBC", "\xFF"};
    // The seed is fixed and the numbers are reduced with % instead of a standard distribution,
    // whose results may differ between libraries. A failing pair therefore comes up again in the
    // next run.
    std::mt19937 random(777);
    const auto randomName = [&] {
        std::string name;
        // Lengths run from 0 to 4. Short names from few pieces make empty names, equal names and
        // prefixes frequent, which are the cases where a comparison is easily wrong.
        const auto length = random() % 5;
        for (unsigned i = 0; i < length; ++i) {
            name += letters[random() % letters.size()];
        }
        return name;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string a = randomName();
        const std::string b = randomName();
        if (keyIsSmaller(a, nameOrderKey(b)) != (nameOrderKey(a) < nameOrderKey(b))) {
            QFAIL(qPrintable(QStringLiteral("\"%1\" against \"%2\"")
                                 .arg(QString::fromStdString(a), QString::fromStdString(b))));
        }
    }
}

void LocationModelTest::nameOrder() {
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    CityList list = cities(before);
    // The added record has standard offset 1 while those from cities() have 0. When "London" is
    // added to a list that holds "London", the names alone could not show which of the two the
    // returned index means; the offset can.
    const std::size_t at = insertInNameOrder(list, {added.toStdString(), 1, 2, 0, 0, 1});
    QCOMPARE(namesOf(list), after);
    QCOMPARE(list[at].name, added.toStdString());
    QCOMPARE(list[at].standardOffset, 1.0);
}

// Lets QVariant, and so the test's data table, hold the type. The macro has to stand outside any
// namespace, which is why the type's name is qualified in spite of the using directive.
Q_DECLARE_METATYPE(orvant::CityRecord)

void LocationModelTest::details_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("summerTime");
    // Dates are day numbers held as double, so a row without summer time has to stream 0.0; a
    // plain 0 would be an int and would not match the column's type.
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("summerHours");
    QTest::addColumn<int>("summerMinutes");
    // 2026: Sundays 1 Feb, 1 and 29 March, 26 April, 6 and 27 September, 25 October, 1 November.
    QTest::newRow("no rule, -3.5 hours") << CityRecord{"St. John's", -3.5, -2.5, 0, 0, 0} << -3
                                         << -30 << false << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("European") << CityRecord{"Berlin", 1, 0, 0, 0, 1} << 1 << 0 << true
                              << makeDate(2026, 3, 29) << makeDate(2026, 10, 25) << 2 << 0;
    // For the fixed rules the stored summer offset is ignored and the standard offset plus one is
    // shown: -5 + 1 = -4, although the record holds 0.
    QTest::newRow("US with stored summer offset 0")
        << CityRecord{"New York", -5, 0, 0, 0, 2} << -5 << 0 << true << makeDate(2026, 3, 8)
        << makeDate(2026, 11, 1) << -4 << 0;
    QTest::newRow("UK follows the European dates")
        << CityRecord{"London", 0, 0, 4, 4, 4} << 0 << 0 << true << makeDate(2026, 3, 29)
        << makeDate(2026, 10, 25) << 1 << 0;
    // Rule 3 passes the stored dates through with their own year instead of moving them to 2026,
    // and uses the stored summer offset: 6.75 becomes 6 hours 45 minutes.
    QTest::newRow("special dates of an earlier year")
        << CityRecord{"Kathmandu", 5.75, 6.75, makeDate(2019, 4, 1), makeDate(2019, 9, 30), 3} << 5
        << 45 << true << makeDate(2019, 4, 1) << makeDate(2019, 9, 30) << 6 << 45;
    QTest::newRow("week code last Sunday March to last Sunday October")
        << CityRecord{"Lisbon", 0, 1, 1545, 1545, 1545} << 0 << 0 << true << makeDate(2026, 3, 29)
        << makeDate(2026, 10, 25) << 1 << 0;
    // The digits 4, 1, 1, 1 mean the first Sunday of October to the first Sunday of March. Both
    // dates are taken from 2026, so the start lies after the end; code that uses the pair must not
    // expect start < end.
    QTest::newRow("week code across the turn of the year")
        << CityRecord{"Santiago", -4, -3, 4111, 4111, 4111} << -4 << 0 << true
        << makeDate(2026, 10, 4) << makeDate(2026, 3, 1) << -3 << 0;
    QTest::newRow("week code starting in February")
        << CityRecord{"Somewhere", 2, 2.5, 125, 125, 125} << 2 << 0 << true << makeDate(2026, 2, 1)
        << makeDate(2026, 4, 26) << 2 << 30;
}

void LocationModelTest::details() {
    QFETCH(CityRecord, city);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(bool, summerTime);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, summerHours);
    QFETCH(int, summerMinutes);
    RuleDates dates;
    // The rule dates are not computed beforehand; the call gets the year itself. The expected
    // dates hold for 2026 only, so changing this argument means changing the rows.
    const LocationDetails d = locationDetailsOf(city, dates, 2026);
    QCOMPARE(d.offset.hours, hours);
    QCOMPARE(d.offset.minutes, minutes);
    QCOMPARE(d.hasSummerTime, summerTime);
    if (summerTime) {
        // A missing date turns into -1, which no row expects, so it fails as a plain mismatch
        // instead of reading an empty optional.
        QCOMPARE(d.start.value_or(-1), start);
        QCOMPARE(d.end.value_or(-1), end);
        QCOMPARE(d.summer.hours, summerHours);
        QCOMPARE(d.summer.minutes, summerMinutes);
    }
}

void LocationModelTest::chosenLocation_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("summerOffset");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // Without a rule the stored dates 7 and 8 are dropped. A missing window is handed back as 0
    // for start and end, where LocationDetails leaves its optionals empty.
    QTest::newRow("no rule keeps its summer offset, no window")
        << CityRecord{"Kolkata, India", 5.5, 5.5, 7, 8, 0} << "Kolkata" << 5.5 << 0.0 << 0.0;
    QTest::newRow("US: standard offset plus one")
        << CityRecord{"New York", -5, 0, 0, 0, 2} << "New York" << -4.0 << makeDate(2026, 3, 8)
        << makeDate(2026, 11, 1);
    QTest::newRow("special dates handed back as stored")
        << CityRecord{"Adelaide (SA)", 9.5, 10.5, makeDate(2020, 10, 4), makeDate(2020, 4, 5), 3}
        << "Adelaide " << 10.5 << makeDate(2020, 10, 4) << makeDate(2020, 4, 5);
    // Each end is judged by itself: the start 1e12 becomes 0 while the valid end of 5 April 2020
    // is kept.
    QTest::newRow("special day no calendar shows counts as no window")
        << CityRecord{"Edited", 1, 2, 1e12, makeDate(2020, 4, 5), 3} << "Edited" << 2.0 << 0.0
        << makeDate(2020, 4, 5);
    QTest::newRow("week code keeps its summer offset")
        << CityRecord{"Santiago, Chile", -4, -3, 4111, 4111, 4111} << "Santiago" << -3.0
        << makeDate(2026, 10, 4) << makeDate(2026, 3, 1);
}

void LocationModelTest::chosenLocation() {
    QFETCH(CityRecord, city);
    QFETCH(QString, name);
    QFETCH(double, summerOffset);
    QFETCH(double, start);
    QFETCH(double, end);
    RuleDates dates;
    const ChosenLocation chosen = chosenLocationOf(city, dates, 2026);
    QCOMPARE(QString::fromStdString(chosen.name), name);
    QCOMPARE(chosen.standardOffset, city.standardOffset);
    QCOMPARE(chosen.summerOffset, summerOffset);
    QCOMPARE(chosen.dstStart, start);
    QCOMPARE(chosen.dstEnd, end);
    QCOMPARE(chosen.dstRule, city.dstRule);

    LocationSlot slot;
    // An offset that none of the rows contains, so the last check can tell that assignLocation did
    // not touch the field.
    slot.currentOffset = 7;
    assignLocation(slot, chosen);
    QCOMPARE(slot.name, chosen.name);
    QCOMPARE(slot.dstStart, start);
    QCOMPARE(slot.summerOffset, summerOffset);
    QCOMPARE(slot.currentOffset, 7.0); // left to updateOffsets
}

Q_DECLARE_METATYPE(orvant::ZoneLaw)

void LocationModelTest::zoneLawWindow_data() {
    QTest::addColumn<ZoneLaw>("law");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QList<double>>("window"); // start, end, summer offset; empty: none
    // Turns a GMT date and hour into seconds since 1 January 1970, which is day 25569 in these day
    // numbers. An hour is 1/24 of a day and has no exact double, so the product is rounded;
    // cutting it off could land one second early.
    const auto at = [](int year, int month, int day, int hour) {
        return static_cast<std::int64_t>(
            std::llround((makeDateTime(year, month, day, hour, 0, 0) - 25569) * 86400));
    };
    const int h = 3600;
    ZoneLaw north{at(2026, 1, 1, 0), at(2027, 1, 1, 0), 2 * h, {}};
    // 00:00 GMT on 27 March is 02:00 local; 23:00 GMT on 24 October is 02:00 local on the 25th.
    north.transitions = {{at(2026, 3, 27, 0), 2 * h, 3 * h}, {at(2026, 10, 24, 23), 3 * h, 2 * h}};
    QTest::newRow("northern") << north << true
                              << QList<double>{makeDate(2026, 3, 27), makeDate(2026, 10, 25), 3};
    // The law opens at 37800 seconds, 10.5 hours, already in summer time, so the first change is
    // the end of the window. The dates are local ones: 17:00 GMT on 3 October plus 9.5 hours is
    // 02:30 on the 4th.
    ZoneLaw south{at(2026, 1, 1, 0), at(2027, 1, 1, 0), 37800, {}};
    south.transitions = {{at(2026, 4, 4, 16), 37800, 34200}, {at(2026, 10, 3, 17), 34200, 37800}};
    QTest::newRow("southern, the end first")
        << south << true << QList<double>{makeDate(2026, 10, 4), makeDate(2026, 4, 5), 10.5};
    QTest::newRow("no changes") << ZoneLaw{0, 86400 * 365, 20700, {}} << true << QList<double>{};
    ZoneLaw renamed = north;
    renamed.transitions.push_back({at(2026, 6, 1, 0), 3 * h, 3 * h});
    QTest::newRow("a change of name only")
        << renamed << true << QList<double>{makeDate(2026, 3, 27), makeDate(2026, 10, 25), 3};
    // A window needs one change into summer time and one back to the same offset. This row lacks
    // the way back, the next has two pairs, and the last returns to 1 hour instead of 2; each is
    // refused.
    ZoneLaw lasting = north;
    lasting.transitions.pop_back();
    QTest::newRow("summer time kept for good") << lasting << false << QList<double>{};
    ZoneLaw twice = north;
    twice.transitions.push_back({at(2026, 11, 1, 0), 2 * h, 3 * h});
    twice.transitions.push_back({at(2026, 12, 1, 0), 3 * h, 2 * h});
    QTest::newRow("two summers") << twice << false << QList<double>{};
    ZoneLaw moved = north;
    moved.transitions[1].after = 1 * h;
    QTest::newRow("back to another offset") << moved << false << QList<double>{};
}

void LocationModelTest::zoneLawWindow() {
    QFETCH(ZoneLaw, law);
    QFETCH(bool, applied);
    QFETCH(QList<double>, window);
    // What the rule gave, kept when the law says nothing a window can show.
    LocationDetails d;
    // The rule's dates and the offset 9 differ from every window in the table, so a result that
    // was only partly overwritten is noticed.
    d.hasSummerTime = true;
    d.start = makeDate(2026, 3, 29);
    d.end = makeDate(2026, 10, 25);
    d.summerOffset = 9;
    const LocationDetails rule = d;
    QCOMPARE(applyZoneLaw(d, law), applied);
    if (!applied) {
        QCOMPARE(d.start, rule.start);
        QCOMPARE(d.end, rule.end);
        QCOMPARE(d.summerOffset, rule.summerOffset);
    } else if (window.isEmpty()) {
        // A law without changes is an answer too: it counts as applied and must clear the summer
        // time the rule had set, dates included.
        QVERIFY(!d.hasSummerTime);
        QVERIFY(!d.start && !d.end);
    } else {
        QVERIFY(d.hasSummerTime);
        QCOMPARE(*d.start, window[0]);
        QCOMPARE(*d.end, window[1]);
        QCOMPARE(d.summerOffset, window[2]);
        QCOMPARE(d.summer.hours, static_cast<int>(window[2]));
    }
}

void LocationModelTest::offsetFigures_data() {
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::newRow("-3.5") << -3.5 << -3 << -30;
    QTest::newRow("5.75") << 5.75 << 5 << 45;
    QTest::newRow("whole") << 2.0 << 2 << 0;
    // Hours and minutes are cut toward zero and each carries its own sign. Between -1 and 0 the
    // hours are 0, so only the minutes, -15, show that the place lies west.
    QTest::newRow("below one hour west") << -0.25 << 0 << -15;
    QTest::newRow("5 hours -30 minutes as the editor stores it") << 4.5 << 4 << 30;
    // 5.1 is slightly off as a double, and the part after the point times 60 comes out just under
    // 6. The minutes must be rounded, or 5 would be shown.
    QTest::newRow("one tenth of an hour, not 5.99 minutes") << 5.1 << 5 << 6;
    // Converting a double beyond the range of int is undefined in C++, so the value has to be
    // limited before the cast; 9999 with 0 minutes is the result.
    QTest::newRow("hand-edited giant") << 1e300 << 9999 << 0;
}

void LocationModelTest::offsetFigures() {
    QFETCH(double, offset);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    // The qualification is needed: inside the class the plain name finds the test method, which
    // hides the function under test.
    const OffsetFigures f = orvant::offsetFigures(offset);
    QCOMPARE(f.hours, hours);
    QCOMPARE(f.minutes, minutes);
}

void LocationModelTest::summerHourFollowsTheStandardHour_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("year");
    QTest::newRow("London") << "Europe/London" << 2026;
    QTest::newRow("New York") << "America/New_York" << 2026;
    QTest::newRow("Auckland, +12") << "Pacific/Auckland" << 2026;
    // The year belongs to the row because a zone can adopt or drop summer time. In a year without
    // it the reference falls back to the standard hour, and the row would expect 13 to stay 13
    // instead of becoming 14.
    QTest::newRow("Apia, +13") << "Pacific/Apia" << 2015;
    QTest::newRow("Tongatapu, +13") << "Pacific/Tongatapu" << 2016;
    // The zone furthest east has no summer time, and no zone is ahead of it.
    QTest::newRow("Kiritimati, +14") << "Pacific/Kiritimati" << 2026;
}

void LocationModelTest::summerHourFollowsTheStandardHour() {
    QFETCH(QString, zone);
    QFETCH(int, year);
    // A missing zone fails the test with the reason, before zoneHoursIn is asked for figures of a
    // zone that cannot be looked up.
    if (!zoneDatabaseHas(zone.toStdString())) {
        QFAIL(qPrintable("the time-zone database has no entry " + zone + ": install tzdata"));
    }
    const ZoneHours hours = zoneHoursIn(zone.toStdString(), year);
    // A zone without summer time is expected to keep its hour. That makes 14 the top of the scale:
    // 13 goes to 14, and 14 stays 14.
    QCOMPARE(summerHourAfter(hours.standard), hours.summer.value_or(hours.standard));
}

void LocationModelTest::weekRuleCodes() {
    QCOMPARE(decodeWeekRule(1545), (WeekRuleParts{1, 5, 4, 5}));
    QCOMPARE(decodeWeekRule(4111), (WeekRuleParts{4, 1, 1, 1}));
    // The four digits are start month, start week, end month, end week, with months numbered 0
    // February, 1 March, 2 April, 3 September, 4 October. A February start loses its leading zero,
    // so 125 has to be read as 0125.
    QCOMPARE(decodeWeekRule(125), (WeekRuleParts{0, 1, 2, 5}));
    QCOMPARE(encodeWeekRule({2, 1, 4, 5}), 2145);
    QCOMPARE(encodeWeekRule({0, 1, 0, 1}), 101);
    QCOMPARE(ruleOptionOf(0), 0);
    QCOMPARE(ruleOptionOf(4), 4);
    // Values 0 to 4 are options themselves, and anything from 5 up is taken as a week code and
    // gives option 5. The two cannot collide: with weeks counted from 1, the smallest code is 101.
    // Negative values from a file count as no rule.
    QCOMPARE(ruleOptionOf(5), 5);
    QCOMPARE(ruleOptionOf(4545), 5);
    QCOMPARE(ruleOptionOf(-3), 0);
}

void LocationModelTest::weekPartsOfStandardDays() {
    RuleDates dates;
    // weekPartFor looks days up in dates, so the year has to be computed first, and again below
    // before a day of 1995 is asked for.
    computeRuleDates(dates, 2026);
    QCOMPARE(weekPartFor(dates, makeDate(2026, 3, 29)), (WeekPart{1, 5}));
    // Week 5 means the last Sunday, not the fifth: 25 October 2026 is only the fourth Sunday of
    // its month and still gives 5.
    QCOMPARE(weekPartFor(dates, makeDate(2026, 10, 25)), (WeekPart{4, 5}));
    QCOMPARE(weekPartFor(dates, makeDate(2026, 3, 8)), (WeekPart{1, 2}));
    QCOMPARE(weekPartFor(dates, makeDate(2026, 2, 1)), (WeekPart{0, 1}));
    QCOMPARE(weekPartFor(dates, makeDate(2026, 11, 1)), std::nullopt); // no November on the bars
    QCOMPARE(weekPartFor(dates, makeDate(2026, 3, 10)), std::nullopt); // a Tuesday
    // 1995: the European summer ended on the last Sunday of September.
    computeRuleDates(dates, 1995);
    QCOMPARE(weekPartFor(dates, dates.euroEnd), (WeekPart{3, 5}));
}

Q_DECLARE_METATYPE(orvant::EditorValues)
Q_DECLARE_METATYPE(orvant::EntryProblem)

void LocationModelTest::entryUnderEdit_data() {
    QTest::addColumn<EditorValues>("values");
    QTest::addColumn<EntryProblem>("problem");
    QTest::addColumn<CityRecord>("record");
    const auto values = [](int option) {
        EditorValues v;
        v.name = "  Berlin ";
        v.hours = 1;
        v.option = option;
        // The summer time of 3:15 is set for every option but counts only for 3 and 5. With no
        // rule the summer offset equals the standard one, and options 1, 2 and 4 give standard
        // plus one, so a 3.25 there would show that the wrong field was used.
        v.summerHours = 3;
        v.summerMinutes = 15;
        return v;
    };
    QTest::newRow("none") << values(0) << EntryProblem::None << CityRecord{"Berlin", 1, 1, 0, 0, 0};
    QTest::newRow("European, 1 hour")
        << values(1) << EntryProblem::None << CityRecord{"Berlin", 1, 2, 1, 1, 1};
    QTest::newRow("US") << values(2) << EntryProblem::None << CityRecord{"Berlin", 1, 2, 2, 2, 2};
    QTest::newRow("UK") << values(4) << EntryProblem::None << CityRecord{"Berlin", 1, 2, 4, 4, 4};
    EditorValues weekend = values(5);
    weekend.week = {1, 5, 4, 5};
    QTest::newRow("special weekends")
        << weekend << EntryProblem::None << CityRecord{"Berlin", 1, 3.25, 1545, 1545, 1545};
    EditorValues special = values(3);
    special.hours = 5;
    // The parts are added with their signs: 5 - 30/60 = 4.5. offsetFigures shows such an entry as
    // 4 hours 30 minutes afterwards.
    special.minutes = -30; // each carries its own sign
    special.startMonth = 4;
    special.startDay = 1;
    special.endMonth = 9;
    special.endDay = 30;
    QTest::newRow("special dates")
        << special << EntryProblem::None
        << CityRecord{"Berlin", 4.5, 3.25, makeDate(2026, 4, 1), makeDate(2026, 9, 30), 3};
    EditorValues noMonth = special;
    noMonth.endMonth = 0;
    QTest::newRow("special dates, month 0")
        << noMonth << EntryProblem::InvalidMonth << CityRecord{"Berlin", 4.5, 3.25, 0, 0, 3};
    EditorValues monthFirst = noMonth;
    // 31 April is no date either, so this entry has two faults, and the month is the one that must
    // be reported.
    monthFirst.startDay = 31;
    QTest::newRow("month checked before the day")
        << monthFirst << EntryProblem::InvalidMonth << CityRecord{"Berlin", 4.5, 3.25, 0, 0, 3};
    EditorValues february30 = special;
    february30.startMonth = 2;
    february30.startDay = 30;
    QTest::newRow("30 February") << february30 << EntryProblem::InvalidDate
                                 << CityRecord{"Berlin", 4.5, 3.25, 0, 0, 3};
    EditorValues april31 = special;
    april31.startDay = 31;
    QTest::newRow("31 April") << april31 << EntryProblem::InvalidDate
                              << CityRecord{"Berlin", 4.5, 3.25, 0, 0, 3};
    EditorValues february29 = special;
    february29.endMonth = 2;
    february29.endDay = 29;
    QTest::newRow("29 February of a common year")
        << february29 << EntryProblem::InvalidDate << CityRecord{"Berlin", 4.5, 3.25, 0, 0, 3};
}

void LocationModelTest::entryUnderEdit() {
    QFETCH(EditorValues, values);
    QFETCH(EntryProblem, problem);
    QFETCH(CityRecord, record);
    const EntryUnderEdit e = orvant::entryUnderEdit(values, 2026);
    QCOMPARE(e.problem, problem);
    QCOMPARE(e.record.name, record.name);
    QCOMPARE(e.record.standardOffset, record.standardOffset);
    QCOMPARE(e.record.summerOffset, record.summerOffset);
    QCOMPARE(e.record.dstRule, record.dstRule);
    // With a problem the dates in the record are not compared, and the zeros in those rows are
    // only fillers. Name, offsets and rule are filled in all the same and are checked above.
    if (problem == EntryProblem::None) {
        QCOMPARE(e.record.dstStart, record.dstStart);
        QCOMPARE(e.record.dstEnd, record.dstEnd);
    }
}

// No application object is created, which is enough here because the tests only compute; a test
// that makes a widget would need QTEST_MAIN.
QTEST_APPLESS_MAIN(LocationModelTest)
#include "test_location_model.moc"
