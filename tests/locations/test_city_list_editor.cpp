// The city list editor driven through its controls: the rule options, the couplings between
// the bars, picking entries of each rule, the Add, Change and Delete commands with their
// questions, refusals and messages, and adding a city of the zone database, checked in the
// list, the chooser and the files.

#include "location_fixture.h"
#include "locations/change_confirmation.h"
#include "locations/city_list_editor.h"
#include "locations/city_zones_file.h"
#include "locations/raising_bar.h"
#include "locations/zone_picker.h"
#include "support/c_zone_reference.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeZone>
#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace orvant;
using namespace orvant::test;

namespace {

// These are the bytes of defaultCityList(), so a test can compare the file with this constant and
// the list in memory with that function to show that nothing changed.
const std::string kDefaultFile = "2\r\n\"London\",0,0,0,0,1\r\n\"New York\",-5,0,0,0,2\r\n";

// An editor on the given city list and zones files, on 1 July 2026.
struct Editor {
    // The data files are written and the clock is set before the editor opens, because it shows
    // the list at once and works out rule dates for the current year. The default empty zones text
    // means that no zones file is written; zonesFile({}) is not empty but holds the count 0, and
    // so does write one.
    explicit Editor(const std::string& file = kDefaultFile, int year = 2026,
                    const std::string& zones = {}) {
        f.writeDataFile(kCityListFileName, file);
        if (!zones.empty()) {
            f.writeDataFile(kCityZonesFileName, zones);
        }
        f.platform.setNow(year, 7, 1, 12, 0, 0);
        // The callback holds a pointer to this object, so an Editor must stay where it was built
        // while its window lives. closedWith becomes 1 when the list was changed and 0 when it was
        // not.
        window = openListEditor(*f.program, nullptr,
                                [this](bool changed) { closedWith = changed ? 1 : 0; });
    }
    // The window is deleted in the body, before the members go, so it does not outlive the program
    // in f that it was opened on.
    ~Editor() { delete window; }
    CityListEditor& e() { return *window; }
    // Month and day of the start, then of the end; the expected lists in the tests rely on this
    // order. The European rule in 2026 reads 3, 29, 10, 25.
    std::vector<RaisingBar*> dateBars() {
        return {bar(e(), "smon"), bar(e(), "sday"), bar(e(), "emon"), bar(e(), "eday")};
    }
    // The week comes before its month here, while the stored code has the month first: the values
    // 5, 1, 5, 4 belong to the code 1545.
    std::vector<RaisingBar*> weekBars() {
        return {bar(e(), "sweek"), bar(e(), "swmon"), bar(e(), "eweek"), bar(e(), "ewmon")};
    }
    QList<int> values(const std::vector<RaisingBar*>& bars) {
        QList<int> v;
        for (RaisingBar* bar : bars) {
            v << bar->value();
        }
        return v;
    }
    // Asks for the confirmation (answered OK) and clicks the command's button.
    void command(QPushButton* button, const QString& question,
                 MessageAnswer answer = MessageAnswer::Ok) {
        // The answer has to be queued before the click, because the question is asked while the
        // click is still being handled. The given text may be just a part of the question; tests
        // that care about the whole of it compare messages().back().text.
        f.platform.expectMessage(question, answer);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Opens the zone database's cities and narrows them by typing.
    ZonePicker* openPicker(const QString& filterText) {
        // A closed picker that waits for its deferred deletion is still a child of the editor, and
        // findChild below could return it in place of the new one. No event loop runs between the
        // steps of a test, so the pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier pickers
        QTest::mouseClick(button(e(), "fromDatabase"), Qt::LeftButton);
        ZonePicker* picker = e().findChild<ZonePicker*>();
        if (picker != nullptr) {
            QTest::keyClicks(control<QLineEdit>(*picker, "filter"), filterText);
        }
        // Null when the click opened no picker, so callers check the pointer before they use it.
        return picker;
    }
    // A second editor on the files as they are now.
    CityListEditor* reopen() {
        // The old window is deleted here, so references taken from e() before the call are dead
        // afterwards, and callers go on with the returned pointer. How the second editor closes is
        // not recorded in closedWith.
        QTest::mouseClick(button(e(), "cancel"), Qt::LeftButton);
        delete window;
        window = openListEditor(*f.program, nullptr, [](bool) {});
        return window;
    }
    ProgramFixture f;
    CityListEditor* window = nullptr;
    // Stays at -1 until the first editor closes, which tells a window still open from one closed
    // without a change.
    int closedWith = -1;
};

// The zones file: a count line, then the name and zone of each city that follows one.
std::string zonesFile(const std::vector<std::pair<std::string, std::string>>& zones) {
    std::vector<std::string> lines;
    for (const auto& [name, zone] : zones) {
        // Neither text is escaped, so names with a double quote in them do not belong here.
        lines.push_back("\"" + name + "\",\"" + zone + "\"");
    }
    return cityFile(lines);
}

// Clicks the shown entry of that name in the picker's list.
bool clickCity(ZonePicker& picker, const QString& name) {
    QListWidget* list = control<QListWidget>(picker, "cities");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // A name that is listed twice or filtered out gives false instead of a click, since the click
    // could land on an entry the test did not mean.
    if (found.size() != 1 || found.front()->isHidden()) {
        return false;
    }
    // An entry outside the viewport has no place a click could reach, so it is scrolled in first.
    // Comparing the current entry afterwards proves that the click landed.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
    return list->currentItem() == found.front();
}

QString text(const QLabel* label) {
    return label->text();
}

QString text(const QWidget& window, const char* name) {
    return label(window, name)->text();
}

QStringList shownTexts(const std::vector<QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* label : labels) {
        // A hidden label may still hold an old text, so it is reported as a dash and not by what
        // it holds.
        texts << (label->isVisible() ? label->text() : QStringLiteral("-"));
    }
    return texts;
}

// Gives what could be read, without telling whether the file was damaged. The zones live in a file
// of their own, so the records returned here have an empty zone.
CityList readList(const ProgramFixture& f) {
    return readCityListBytes(f.readDataFile(kCityListFileName)).list;
}

} // namespace

// A test that opens an editor builds its own Editor, so files, clock and expected messages do not
// carry over to the next one. A slot ending in _data supplies the rows with which Qt Test runs the
// slot of the same name without that ending.
class CityListEditorTest : public QObject {
    Q_OBJECT
private slots:
    void confirmationTexts_data();
    void confirmationTexts();
    void opensOnTheList();
    void approximateNote_data();
    void approximateNote();
    void ruleOptions_data();
    void ruleOptions();
    void europeanEndBefore1996();
    void barCouplings();
    void barsTakeTypedNumbersAndPages_data();
    void barsTakeTypedNumbersAndPages();
    void weekCodeFromTheFourBars();
    void pickingEntries_data();
    void pickingEntries();
    void valuesBeyondTheBarsAreNotWrittenBack();
    void typingKeepsTheSelection();
    void addInNameOrder();
    void addQuestions_data();
    void addQuestions();
    void addRefusals_data();
    void addRefusals();
    void addToAFullList();
    void changeMovesTheEntry();
    void changeNeedsAPickedEntry();
    void deleteEntries();
    void deleteRefusals();
    void failedWriteChangesNothing();
    void zoneNote_data();
    void zoneNote();
    void addFromDatabase_data();
    void addFromDatabase();
    void databaseNameAlreadyListed();
    void pickerNarrowsAndMoves();
    void changeKeepsTheZoneOnlyUnchanged_data();
    void changeKeepsTheZoneOnlyUnchanged();
    void deleteTakesItsZoneLine();
    void handMadeBesideAZoneCityOfItsName();
};

void CityListEditorTest::opensOnTheList() {
    Editor ed;
    CityListEditor& e = ed.e();
    QVERIFY(e.isVisible());
    QVERIFY(e.isModal());
    QCOMPARE(e.objectName(), "listedit");
    QCOMPARE(e.windowTitle(), "City / Country List Editor");
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"London", "New York"}));
    QCOMPARE(cityChooser(e)->currentText(), "");
    QCOMPARE(text(e, "anzahl"), "2");
    QCOMPARE(text(e, "neuort"), "");
    // The list is filled but nothing is picked, and -1 stands for that. Change and Delete refuse
    // to work in this state.
    QCOMPARE(e.selectedEntry(), -1);
    QVERIFY(ruleOption(e, 0)->isChecked());
    QCOMPARE(text(e, "timediff"), "0");
    QCOMPARE(text(e, "minuten"), "0");
    QVERIFY(button(e, "cancel")->isDefault());
    // The hour bars reach the zone furthest east and no further.
    QVERIFY(zoneDatabaseHas("Pacific/Kiritimati"));
    // The upper end is taken from the zone database and not written here as a number. barCouplings
    // relies on it being 14.
    const int eastmost = zoneHoursIn("Pacific/Kiritimati", 2026).standard;
    QCOMPARE(bar(e, "VScroll1")->minimum(), -14);
    QCOMPARE(bar(e, "VScroll1")->maximum(), eastmost);
    QCOMPARE(bar(e, "shour")->minimum(), -14);
    QCOMPARE(bar(e, "shour")->maximum(), eastmost);
    QVERIFY(!e.cityListChanged);
    QTest::mouseClick(button(e, "cancel"), Qt::LeftButton);
    QVERIFY(!e.isVisible());
    // 0 and not -1: the callback has run, and it was told that the list is unchanged.
    QCOMPARE(ed.closedWith, 0);
    QCOMPARE(ed.f.platform.busyDepth(), 0);
}

void CityListEditorTest::ruleOptions_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>("dates");    // smon, sday, emon, eday
    QTest::addColumn<QList<int>>("summer");   // shour, sminute
    QTest::addColumn<QList<int>>("weeks");    // sweek, swmon, eweek, ewmon
    QTest::addColumn<QList<bool>>("enabled"); // dates, summer, weeks
    QTest::addColumn<QStringList>("labels");  // start, end: month, day, week, month; "-" hidden
    // Before each click: 2 hours 30 minutes, and the week bars at 3rd Sunday of April to 2nd of
    // September from an earlier choice.
    const QList<int> earlier{3, 2, 2, 3};
    // Choosing none sets the summer bars to 0 although the hour bar shows 2 and the minute bar 30.
    // The week bars keep their earlier values, but their labels are hidden.
    QTest::newRow("none") << 0 << QList<int>{0, 1, 0, 1} << QList<int>{0, 0} << earlier
                          << QList<bool>{false, false, false}
                          << QStringList{"-", "-", "-", "-", "-", "-", "-", "-"};
    // 2 hours and 30 minutes give the summer time 3 and 30. The last Sundays of March and October
    // 2026 are the 29th and the 25th, and the week bars move to 5, 1, 5, 4 to name the same days.
    QTest::newRow("European") << 1 << QList<int>{3, 29, 10, 25} << QList<int>{3, 30}
                              << QList<int>{5, 1, 5, 4} << QList<bool>{false, false, false}
                              << QStringList{"Mar", "29", "Last Sunday", "March",
                                             "Oct", "25", "Last Sunday", "Oct."};
    // The time engine's US rule: second Sunday of March to first Sunday of November, which
    // the month bars cannot name.
    QTest::newRow("US") << 2 << QList<int>{3, 8, 11, 1} << QList<int>{3, 30}
                        << QList<int>{2, 1, 2, 3} << QList<bool>{false, false, false}
                        << QStringList{"Mar", "8", "2nd Sunday", "March", "Nov", "1", "-", "-"};
    // Both ends start at month 0, day 1, which is no date: an Add is refused until a month has
    // been chosen, as addRefusals shows.
    QTest::newRow("special dates")
        << 3 << QList<int>{0, 1, 0, 1} << QList<int>{3, 30} << earlier
        << QList<bool>{true, true, false} << QStringList{"0", "1", "-", "-", "0", "1", "-", "-"};
    QTest::newRow("UK follows the European dates")
        << 4 << QList<int>{3, 29, 10, 25} << QList<int>{3, 30} << QList<int>{5, 1, 5, 4}
        << QList<bool>{false, false, false}
        << QStringList{"Mar", "29", "Last Sunday", "March", "Oct", "25", "Last Sunday", "Oct."};
    // Month position 0 is February, so the first Sunday is 1 February 2026 at both ends. The
    // earlier values 3, 2, 2, 3 do not survive the choice of this option.
    QTest::newRow("special weekends")
        << 5 << QList<int>{2, 1, 2, 1} << QList<int>{3, 30} << QList<int>{1, 0, 1, 0}
        << QList<bool>{false, true, true}
        << QStringList{"Feb", "1", "First Sunday", "Feb.", "Feb", "1", "First Sunday", "Feb."};
}

void CityListEditorTest::ruleOptions() {
    QFETCH(int, option);
    QFETCH(QList<int>, dates);
    QFETCH(QList<int>, summer);
    QFETCH(QList<int>, weeks);
    QFETCH(QList<bool>, enabled);
    QFETCH(QStringList, labels);
    Editor ed;
    CityListEditor& e = ed.e();
    // The week bars are set while option 5 is chosen, and the option is left again afterwards.
    // This order is needed because choosing option 5 sets them to 1, 0, 1, 0 and would wipe out
    // values set before it.
    ruleOption(e, 5)->setChecked(true);
    bar(e, "sweek")->setValue(3);
    bar(e, "swmon")->setValue(2);
    bar(e, "eweek")->setValue(2);
    bar(e, "ewmon")->setValue(3);
    // Another option than the one to click, leaving the week bars as they are.
    ruleOption(e, option == 3 ? 0 : 3)->setChecked(true);
    // For the special dates row the option at this point is 0, under which the summer hour does
    // not follow the hour bar. The expected 3 therefore has to come from choosing option 3 itself.
    bar(e, "VScroll1")->setValue(2);
    bar(e, "VScroll2")->setValue(30);

    ruleOption(e, option)->setChecked(true);
    QCOMPARE(e.selectedOption(), option);
    QCOMPARE(ed.values(ed.dateBars()), dates);
    QCOMPARE(ed.values({bar(e, "shour"), bar(e, "sminute")}), summer);
    QCOMPARE(ed.values(ed.weekBars()), weeks);
    // smon and eday stand for the four date bars, and sweek and ewmon below for the four week
    // bars: one control from the start and one from the end.
    QCOMPARE(bar(e, "smon")->isEnabled(), enabled[0]);
    QCOMPARE(bar(e, "eday")->isEnabled(), enabled[0]);
    QCOMPARE(bar(e, "shour")->isEnabled(), enabled[1]);
    QCOMPARE(bar(e, "sminute")->isEnabled(), enabled[1]);
    QCOMPARE(bar(e, "sweek")->isEnabled(), enabled[2]);
    QCOMPARE(bar(e, "ewmon")->isEnabled(), enabled[2]);
    QCOMPARE(shownTexts({label(e, "startmon"), label(e, "startday"), label(e, "startweek"),
                         label(e, "swmonlab"), label(e, "endmon"), label(e, "endday"),
                         label(e, "endweek"), label(e, "ewmonlab")}),
             labels);
    // Under none the summer labels are hidden, so their texts are not compared.
    const bool summerShown = option != 0;
    QCOMPARE(label(e, "summerhour")->isVisible(), summerShown);
    QCOMPARE(label(e, "summerminute")->isVisible(), summerShown);
    if (summerShown) {
        QCOMPARE(text(e, "summerhour"), QString::number(summer[0]));
        QCOMPARE(text(e, "summerminute"), QString::number(summer[1]));
    }
    // The loop runs over all options and not just the chosen one, so an earlier option left yellow
    // is noticed too.
    for (int i = 0; i < kRuleOptionCount; ++i) {
        const QColor back = ruleOption(e, i)->palette().color(QPalette::Window);
        QCOMPARE(back, i == option ? QColor(255, 255, 0) : QColor(255, 255, 255));
    }
}

void CityListEditorTest::europeanEndBefore1996() {
    // The European rule ended summer time on the last Sunday of September up to 1995 and on the
    // last Sunday of October from 1996. For 1995 this gives 26 March and 24 September, so the year
    // of the clock has to reach the rule.
    Editor ed(kDefaultFile, 1995);
    CityListEditor& e = ed.e();
    ruleOption(e, 1)->setChecked(true);
    QCOMPARE(text(e, "ewmonlab"), "Sept.");
    QCOMPARE(ed.values(ed.dateBars()), (QList<int>{3, 26, 9, 24}));
    Editor later(kDefaultFile, 1996);
    ruleOption(later.e(), 1)->setChecked(true);
    QCOMPARE(text(later.e(), "ewmonlab"), "Oct.");
}

void CityListEditorTest::barCouplings() {
    Editor ed;
    CityListEditor& e = ed.e();
    // Under " none" the hour bar leaves the summer hour alone; the minutes always follow.
    bar(e, "VScroll1")->setValue(5);
    QCOMPARE(text(e, "timediff"), "5");
    QCOMPARE(bar(e, "shour")->value(), 0);
    bar(e, "VScroll2")->setValue(-45);
    QCOMPARE(text(e, "minuten"), "-45");
    QCOMPARE(bar(e, "sminute")->value(), -45);

    // Elsewhere the summer hour is the one real zones have, up to the zone furthest east,
    // which has no summer time and nothing beyond it.
    ruleOption(e, 3)->setChecked(true);
    // London gives 0 and 1, New York -5 and -4, and Apia 13 and 14 in 2015, when it still had
    // summer time. Kiritimati stays at 14, which shows that no hour is added past the end of the
    // bar.
    const std::pair<const char*, int> zones[] = {{"Europe/London", 2026},
                                                 {"America/New_York", 2026},
                                                 {"Pacific/Apia", 2015},
                                                 {"Pacific/Kiritimati", 2026}};
    for (const auto& [zone, year] : zones) {
        QVERIFY2(zoneDatabaseHas(zone), zone);
        const ZoneHours hours = zoneHoursIn(zone, year);
        // A zone without summer time has no summer value, and then the summer bar is expected to
        // show the standard hour.
        const int summerHour = hours.summer.value_or(hours.standard);
        bar(e, "VScroll1")->setValue(hours.standard);
        QVERIFY2(bar(e, "shour")->value() == summerHour, zone);
        QCOMPARE(text(e, "summerhour"), QString::number(summerHour));
    }
    bar(e, "VScroll1")->setValue(99); // a bar keeps to its range
    QCOMPARE(bar(e, "VScroll1")->value(), 14);
    // Position 0 of a month bar has no month name, so the label shows the bare figure, while 12
    // below gives Dec.
    bar(e, "smon")->setValue(0);
    QCOMPARE(text(e, "startmon"), "0");
    bar(e, "emon")->setValue(12);
    QCOMPARE(text(e, "endmon"), "Dec");
    bar(e, "sday")->setValue(31);
    QCOMPARE(text(e, "startday"), "31");

    // The bars are worked as a user works them: the up arrow, the key Up and the wheel raise.
    RaisingBar* hours = bar(e, "VScroll1");
    hours->setValue(0);
    // Three pixels from an edge lies within the arrow there. One click at the top gives 1, and two
    // at the bottom then give -1, so the way through 0 is covered as well.
    QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(hours->width() / 2, 3));
    QCOMPARE(hours->value(), 1);
    QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(hours->width() / 2, hours->height() - 3));
    QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(hours->width() / 2, hours->height() - 3));
    QCOMPARE(hours->value(), -1);
    QTest::keyClick(hours, Qt::Key_Up);
    QCOMPARE(hours->value(), 0);
    QTest::keyClick(hours, Qt::Key_Down);
    QCOMPARE(hours->value(), -1);
    // With the hour bar at -1 the summer hour is 0, so the coupling also works for clicks and keys
    // and not just for setValue.
    QCOMPARE(bar(e, "shour")->value(), 0);
}

void CityListEditorTest::barsTakeTypedNumbersAndPages_data() {
    QTest::addColumn<QString>("bar");
    // Characters are typed; "U" and "D" stand for the keys Page Up and Page Down.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("value");
    QTest::newRow("minutes typed") << "VScroll2"
                                   << "30" << 30;
    QTest::newRow("negative minutes typed") << "VScroll2"
                                            << "-45" << -45;
    // The 7 is taken, but 75 lies past the end of the bar, so the 5 begins a new number and the
    // bar ends at 5.
    QTest::newRow("a digit past the range starts anew") << "VScroll2"
                                                        << "75" << 5;
    // A page of the minute bars is 15, so two pages up from 0 give 30.
    QTest::newRow("minutes by the page") << "VScroll2"
                                         << "UU" << 30;
    QTest::newRow("minutes down a page") << "VScroll2"
                                         << "D" << -15;
    // A page key goes on from the typed number: 30 and one page of 15 make 45.
    QTest::newRow("typed, then a page") << "VScroll2"
                                        << "30U" << 45;
    QTest::newRow("hours typed") << "VScroll1"
                                 << "12" << 12;
    QTest::newRow("negative hours typed") << "VScroll1"
                                          << "-5" << -5;
    // The 1 is taken, but 15 lies past the maximum of 14, so the 5 begins a new number.
    QTest::newRow("hours past the range") << "VScroll1"
                                          << "15" << 5;
    QTest::newRow("hours keep a page of one") << "VScroll1"
                                              << "UU" << 2;
    QTest::newRow("summer minutes typed") << "sminute"
                                          << "30" << 30;
    QTest::newRow("summer minutes by the page") << "sminute"
                                                << "U" << 15;
}

void CityListEditorTest::barsTakeTypedNumbersAndPages() {
    // This variable hides the helper function bar() for the rest of the test, which is why the
    // control is looked up with findChild below.
    QFETCH(QString, bar);
    QFETCH(QString, keys);
    QFETCH(int, value);
    Editor ed;
    CityListEditor& e = ed.e();
    QTest::mouseClick(ruleOption(e, 3), Qt::LeftButton); // "Special Dates": every bar enabled
    auto* target = e.findChild<RaisingBar*>(bar);
    QVERIFY(target != nullptr && target->isEnabled());
    // Every row starts from 0, whatever choosing the option did to the bar.
    target->setValue(0);
    for (const QChar key : keys) {
        if (key == QLatin1Char('U')) {
            QTest::keyClick(target, Qt::Key_PageUp);
        } else if (key == QLatin1Char('D')) {
            QTest::keyClick(target, Qt::Key_PageDown);
        } else {
            QTest::keyClicks(target, QString(key));
        }
    }
    QCOMPARE(target->value(), value);
    // Bars and their labels have unrelated names, so the map pairs them. at() throws for a bar
    // that is not in it, so a row for another bar needs an entry here as well.
    const std::map<QString, const QLabel*> shownBy = {{"VScroll1", label(e, "timediff")},
                                                      {"VScroll2", label(e, "minuten")},
                                                      {"sminute", label(e, "summerminute")}};
    QCOMPARE(text(shownBy.at(bar)), QString::number(value));
}

void CityListEditorTest::weekCodeFromTheFourBars() {
    Editor ed;
    CityListEditor& e = ed.e();
    QTest::mouseClick(ruleOption(e, 5), Qt::LeftButton);
    QVERIFY(ruleOption(e, 5)->isChecked());
    bar(e, "swmon")->setValue(1);
    bar(e, "sweek")->setValue(5);
    bar(e, "ewmon")->setValue(4);
    bar(e, "eweek")->setValue(5);
    // Month position 1 is March, 4 is October, and week 5 is the last Sunday. The editor turns
    // these into days of 2026, 29 March and 25 October, and shows them in the date bars although
    // those are disabled.
    QCOMPARE(ed.values(ed.dateBars()), (QList<int>{3, 29, 10, 25}));
    QCOMPARE(shownTexts({label(e, "startweek"), label(e, "swmonlab"), label(e, "endweek"),
                         label(e, "ewmonlab")}),
             (QStringList{"Last Sunday", "March", "Last Sunday", "Oct."}));
    // First Sunday of October to third Sunday of March: across the turn of the year.
    bar(e, "swmon")->setValue(4);
    bar(e, "sweek")->setValue(1);
    bar(e, "ewmon")->setValue(1);
    bar(e, "eweek")->setValue(3);
    // Both days are those of 2026, even though the end comes before the start. The end is not
    // moved on a year: the third Sunday of March 2027 would be the 21st and not the 15th.
    QCOMPARE(ed.values(ed.dateBars()), (QList<int>{10, 4, 3, 15}));

    bar(e, "swmon")->setValue(1);
    bar(e, "sweek")->setValue(5);
    bar(e, "ewmon")->setValue(4);
    bar(e, "eweek")->setValue(5);
    typeInto(*cityChooser(e), QStringLiteral("Lisbon"));
    bar(e, "VScroll1")->setValue(0);
    bar(e, "shour")->setValue(1);
    ed.command(button(e, "dazu"),
               QStringLiteral("New Location : Lisbon\r\n\r\nTime difference :   0 hours"
                              "\r\n\r\nDST Special Weekends"));
    QVERIFY(ed.f.platform.allExpectedShown());
    // The code is made of the digits of swmon, sweek, ewmon and eweek: 1, 5, 4, 5. It is stored in
    // both day fields as well as in the rule field. Lisbon is at place 0 because its name sorts
    // before London.
    QCOMPARE(readList(ed.f)[0], (CityRecord{"Lisbon", 0, 1, 1545, 1545, 1545}));
}

// Lets Qt Test hold a CityRecord in a column. The macro specialises a Qt template, so it has to
// stand outside the namespaces and before the first column of this type.
Q_DECLARE_METATYPE(orvant::CityRecord)

void CityListEditorTest::pickingEntries_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>(
        "bars"); // VScroll1, VScroll2, smon, sday, emon, eday, shour, sminute
    QTest::addColumn<QStringList>("weekLabels");
    // 5.75 hours are split into 5 hours and 45 minutes. The summer bars show 0 although 5.75 is
    // stored for the summer too, because the rule is none.
    QTest::newRow("no summer time")
        << CityRecord{"Kathmandu", 5.75, 5.75, 0, 0, 0} << 0 << QList<int>{5, 45, 0, 1, 0, 1, 0, 0}
        << QStringList{"-", "-", "-", "-"};
    // The stored summer offset of 0 is passed over: the summer hour shown is -5 plus 1, so -4.
    QTest::newRow("US with stored summer offset 0")
        << CityRecord{"New York", -5, 0, 0, 0, 2} << 2 << QList<int>{-5, 0, 3, 8, 11, 1, -4, 0}
        << QStringList{"2nd Sunday", "March", "-", "-"};
    // Month and day are taken from the stored dates, and the year 2020 does not reach the bars.
    // Start and end keep their order, October before April.
    QTest::newRow("special dates of an earlier year")
        << CityRecord{"Adelaide", 9.5, 10.5, makeDate(2020, 10, 4), makeDate(2020, 4, 5), 3} << 3
        << QList<int>{9, 30, 10, 4, 4, 5, 10, 30} << QStringList{"-", "-", "-", "-"};
    QTest::newRow("week code 1545") << CityRecord{"Lisbon", 0, 1, 1545, 1545, 1545} << 5
                                    << QList<int>{0, 0, 3, 29, 10, 25, 1, 0}
                                    << QStringList{"Last Sunday", "March", "Last Sunday", "Oct."};
    // 4111 reads as October, first Sunday, to March, first Sunday. In 2026 these are 4 October and
    // 1 March.
    QTest::newRow("week code across the year")
        << CityRecord{"Santiago", -4, -3, 4111, 4111, 4111} << 5
        << QList<int>{-4, 0, 10, 4, 3, 1, -3, 0}
        << QStringList{"First Sunday", "Oct.", "First Sunday", "March"};
    // 15.5 is split into 15 and 30, and the hour bar stops at 14. -20.25 is split into -20 and
    // -15, and the summer hour stops at -14. The minutes are kept in both cases.
    QTest::newRow("offsets beyond the bars shown at their ends")
        << CityRecord{"Edited", 15.5, -20.25, makeDate(2020, 4, 1), makeDate(9999, 12, 31), 3} << 3
        << QList<int>{14, 30, 4, 1, 12, 31, -14, -15} << QStringList{"-", "-", "-", "-"};
    // Every digit 9 is past the end of its bar: the months stop at 4, October, and the weeks at 5,
    // the last Sunday. Both ends therefore show 25 October.
    QTest::newRow("week code beyond the bars")
        << CityRecord{"Edited", 1, 2, 0, 0, 9999} << 5 << QList<int>{1, 0, 10, 25, 10, 25, 2, 0}
        << QStringList{"Last Sunday", "Oct.", "Last Sunday", "Oct."};
    QTest::newRow("negative rule shown as none")
        << CityRecord{"Edited", 1, 2, 0, 0, -7} << 0 << QList<int>{1, 0, 0, 1, 0, 1, 0, 0}
        << QStringList{"-", "-", "-", "-"};
}

void CityListEditorTest::approximateNote_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<QString>("note"); // empty: none
    const QString approximate = QStringLiteral("summer time dates approximate");
    // Israel changes on the Friday before the last Sunday of March, Egypt on Fridays and
    // Thursdays: the database's zones get the nearest rule, which the note owns up to.
    QTest::newRow("Jerusalem as made")
        << CityRecord{"Jerusalem, Israel", 2, 3, 0, 0, 1} << approximate;
    // The code 2545 runs from the last Sunday of April to the last Sunday of October.
    QTest::newRow("Cairo as made") << CityRecord{"Cairo, Egypt", 2, 3, 0, 0, 2545} << approximate;
    // The note depends on the rule made for the city and not on the name alone: with rule 0 the
    // entry is the user's own, and there is nothing to own up to.
    QTest::newRow("Jerusalem, rule changed by the user")
        << CityRecord{"Jerusalem, Israel", 2, 2, 0, 0, 0} << QString();
    QTest::newRow("Berlin, exact") << CityRecord{"Berlin, Germany", 1, 2, 0, 0, 1} << QString();
    QTest::newRow("no zone of that name") << CityRecord{"Jerusalem", 2, 3, 0, 0, 1} << QString();
    // A city that follows its zone has the zone's times; only its rule approximates.
    QTest::newRow("Jerusalem following its zone")
        << CityRecord{"Jerusalem, Israel", 2, 3, 0, 0, 1, "Asia/Jerusalem"}
        << QStringLiteral("rule approximate; times follow the zone");
    // A zone that is not in the database can give no times, so the note is the one for a city that
    // goes by its rule.
    QTest::newRow("Jerusalem, its zone not in the database")
        << CityRecord{"Jerusalem, Israel", 2, 3, 0, 0, 1, "Asia/Atlantis"} << approximate;
    QTest::newRow("Berlin following its zone, exact")
        << CityRecord{"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"} << QString();
}

void CityListEditorTest::approximateNote() {
    QFETCH(CityRecord, city);
    QFETCH(QString, note);
    // Without the zone database the rows would fail on puzzling differences, so the missing
    // package is named first.
    QVERIFY2(zoneDatabaseHas("Asia/Jerusalem"), "install tzdata");
    // Zagreb sorts after all the tested names and also stands second in the file, so the tested
    // city is entry 0 and Zagreb entry 1. A city without a zone gets a zones file with the count 0
    // and not a missing file.
    Editor ed(cityListFileBytes({city, {"Zagreb", 1, 2, 1, 1, 1}}), 2027,
              city.zone.empty() ? zonesFile({}) : zonesFile({{city.name, city.zone}}));
    CityListEditor& e = ed.e();
    QVERIFY(label(e, "dstNote")->isHidden());
    pick(*cityChooser(e), 0);
    QCOMPARE(label(e, "dstNote")->isHidden(), note.isEmpty());
    if (!note.isEmpty()) {
        QCOMPARE(text(e, "dstNote"), note);
    }
    // Zagreb has no note, so picking it has to hide the one left by the city before.
    pick(*cityChooser(e), 1);
    QVERIFY(label(e, "dstNote")->isHidden());
}

void CityListEditorTest::pickingEntries() {
    QFETCH(CityRecord, city);
    QFETCH(int, option);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, weekLabels);
    const CityRecord other{"Zagreb", 1, 2, 1, 1, 1};
    Editor ed(cityListFileBytes({city, other}));
    CityListEditor& e = ed.e();
    // From a different entry and option first, so that everything the pick shows is its own.
    pick(*cityChooser(e), 1);
    QCOMPARE(e.selectedEntry(), 1);
    QVERIFY(ruleOption(e, 1)->isChecked());
    pick(*cityChooser(e), 0);
    QCOMPARE(e.selectedEntry(), 0);
    QCOMPARE(text(e, "neuort"), QString::fromStdString(city.name));
    QCOMPARE(e.selectedOption(), option);
    QCOMPARE(ed.values({bar(e, "VScroll1"), bar(e, "VScroll2"), bar(e, "smon"), bar(e, "sday"),
                        bar(e, "emon"), bar(e, "eday"), bar(e, "shour"), bar(e, "sminute")}),
             bars);
    QCOMPARE(shownTexts({label(e, "startweek"), label(e, "swmonlab"), label(e, "endweek"),
                         label(e, "ewmonlab")}),
             weekLabels);
    QCOMPARE(text(e, "timediff"), QString::number(bars[0]));

    // Picking the same entry again shows it again, even with its option already selected.
    bar(e, "VScroll1")->setValue(-2);
    // The option's button is already checked and reports no change, so the pick itself has to fill
    // the bars again. Moving the hour bar to -2 may have moved the summer hour as well, which is
    // why both are compared.
    pick(*cityChooser(e), 0);
    QCOMPARE(bar(e, "VScroll1")->value(), bars[0]);
    QCOMPARE(bar(e, "shour")->value(), bars[6]);
}

void CityListEditorTest::valuesBeyondTheBarsAreNotWrittenBack() {
    const CityRecord edited{"Edited", 15.5, -20.25, makeDate(2020, 4, 1), makeDate(9999, 12, 31),
                            3};
    Editor ed(cityListFileBytes({edited, {"Zagreb", 1, 2, 1, 1, 1}}));
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 0);
    // The bars show 14 and 30 while the record holds 15.5. An editor that wrote the shown values
    // back would turn the offset into 14.5.
    QCOMPARE(bar(e, "VScroll1")->value(), 14);
    // Another entry is added: the edited one is written back as it was read.
    typeInto(*cityChooser(e), QStringLiteral("Berlin"));
    ruleOption(e, 0)->setChecked(true);
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Berlin"));
    QVERIFY(ed.f.platform.allExpectedShown());
    const CityList file = readList(ed.f);
    QCOMPARE(file.size(), std::size_t{3});
    // Berlin sorts before Edited, so the old record has moved from place 0 to place 1.
    QCOMPARE(file[1], edited);
}

void CityListEditorTest::typingKeepsTheSelection() {
    Editor ed;
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 1);
    QCOMPARE(text(e, "neuort"), "New York");
    // Typing changes the text and its copy in neuort, but entry 1 stays selected. A Change pressed
    // now would therefore give New York the name Newark.
    typeInto(*cityChooser(e), QStringLiteral("Newark"));
    QCOMPARE(text(e, "neuort"), "Newark");
    QCOMPARE(e.selectedEntry(), 1);
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"London", "New York"}));
    // Enter neither adds the text to the list nor picks anything: it is the Done button's.
    QTest::keyClick(cityChooser(e)->lineEdit(), Qt::Key_Return);
    QCOMPARE(cityChooser(e)->count(), 2);
    QCOMPARE(e.selectedEntry(), 1);
    // The Done button is the window's default button, so Return closes the window. Typed text
    // alone is no change to the list, hence the 0 below.
    QVERIFY(!e.isVisible());
    QCOMPARE(ed.closedWith, 0);
}

void CityListEditorTest::addInNameOrder() {
    Editor ed;
    CityListEditor& e = ed.e();
    // The spaces around the name are dropped, as both the question and the file show.
    typeInto(*cityChooser(e), QStringLiteral("  Berlin "));
    bar(e, "VScroll1")->setValue(1);
    // Under none the summer hour did not follow the hour bar. Choosing the European rule sets it
    // to 2, which is the summer offset in the new record.
    ruleOption(e, 1)->setChecked(true);
    ed.command(button(e, "dazu"),
               QStringLiteral("New Location : Berlin\r\n\r\nTime difference :   1 hours"
                              "\r\n\r\nDST European-Standard"));
    QVERIFY(ed.f.platform.allExpectedShown());
    const MessageRequest& asked = ed.f.platform.messages().back();
    QCOMPARE(asked.title, "Add new entry to Data File");
    QVERIFY(asked.buttons == MessageButtons::OkCancel);
    QVERIFY(asked.icon == MessageIcon::Question);
    // Rule 1 goes into both day fields and the rule field, which gives 1,1,1. The two records read
    // from the old file have 0 in their day fields and are written back as they were.
    QCOMPARE(ed.f.readDataFile(kCityListFileName),
             std::string("3\r\n\"Berlin\",1,2,1,1,1\r\n\"London\",0,0,0,0,1\r\n"
                         "\"New York\",-5,0,0,0,2\r\n"));
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"Berlin", "London", "New York"}));
    QCOMPARE(cityChooser(e)->currentText(), "");
    QCOMPARE(text(e, "neuort"), "");
    QCOMPARE(text(e, "anzahl"), "3");
    // An Add clears the text and leaves nothing selected, so a Change or Delete pressed next has
    // no entry to work on.
    QCOMPARE(e.selectedEntry(), -1);
    QVERIFY(e.cityListChanged);
    QCOMPARE(ed.f.platform.busyDepth(), 0);

    // Letter case does not order: "london" goes directly before "London".
    typeInto(*cityChooser(e), QStringLiteral("london"));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : london"));
    QCOMPARE(fileNames(ed.f), (QStringList{"Berlin", "london", "London", "New York"}));
    // Names keep their characters through the file.
    typeInto(*cityChooser(e), QStringLiteral("Zürich, \"ZH\""));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Zürich, \"ZH\""));
    QCOMPARE(fileNames(ed.f),
             (QStringList{"Berlin", "london", "London", "New York", "Zürich, \"ZH\""}));
    QCOMPARE(cityChooser(e)->itemText(4), "Zürich, \"ZH\"");
    QTest::mouseClick(button(e, "cancel"), Qt::LeftButton);
    // The flag covers the whole time the editor was open, so closing reports a change although the
    // last step was just the Done button.
    QCOMPARE(ed.closedWith, 1);
}

void CityListEditorTest::addQuestions_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("question");
    // The option chosen is the US rule, but the question does not name it: minutes other than 0
    // take its place in the text. The summer offset is still one hour more.
    QTest::newRow("minutes replace the rule")
        << 5 << 30 << "New Location : Delhi\r\n\r\nTime difference :   5 hours 30 minutes";
    QTest::newRow("negative")
        << -3 << -30 << "New Location : Delhi\r\n\r\nTime difference :  -3 hours-30 minutes";
}

void CityListEditorTest::addQuestions() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, question);
    Editor ed;
    CityListEditor& e = ed.e();
    typeInto(*cityChooser(e), QStringLiteral("Delhi"));
    bar(e, "VScroll1")->setValue(hours);
    bar(e, "VScroll2")->setValue(minutes);
    ruleOption(e, 2)->setChecked(true);
    ed.command(button(e, "dazu"), question);
    // command() is content with a part of the text, so the whole of it is compared here. This also
    // shows that no rule follows the minutes.
    QCOMPARE(ed.f.platform.messages().back().text, question);
    const CityRecord added = readList(ed.f)[0];
    // 5 and 30 give 5.5 and 6.5, and -3 and -30 give -3.5 and -2.5. Dividing by 60.0 keeps the
    // fraction, which a division of whole numbers would drop.
    QCOMPARE(added.standardOffset, hours + minutes / 60.0);
    QCOMPARE(added.summerOffset, hours + minutes / 60.0 + 1);
}

void CityListEditorTest::addRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<MessageAnswer>("confirmed"); // Cancel: no refusal after it
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("refusalTitle");
    // An empty name is refused before the question is asked. Month and day are checked after the
    // question has been answered with OK, so those rows expect two messages.
    QTest::newRow("empty name") << "   " << 4 << 1 << MessageAnswer::Ok << "Insert new Location"
                                << "ORVANT";
    QTest::newRow("cancelled") << "Perth" << 4 << 1 << MessageAnswer::Cancel << ""
                               << "";
    QTest::newRow("month bar at 0")
        << "Perth" << 0 << 1 << MessageAnswer::Ok << "Invalid Month for DST !  Check Settings !"
        << "Listeditor";
    QTest::newRow("30 February") << "Perth" << 2 << 30 << MessageAnswer::Ok
                                 << "Invalid Date !  Check Day Settings !"
                                 << "Listeditor";
}

void CityListEditorTest::addRefusals() {
    QFETCH(QString, name);
    QFETCH(int, startMonth);
    QFETCH(int, startDay);
    QFETCH(MessageAnswer, confirmed);
    QFETCH(QString, refusal);
    QFETCH(QString, refusalTitle);
    Editor ed;
    CityListEditor& e = ed.e();
    typeInto(*cityChooser(e), name);
    // Choosing special dates sets the date bars back to month 0, day 1, so the option has to be
    // chosen before the bars are set.
    ruleOption(e, 3)->setChecked(true);
    bar(e, "smon")->setValue(startMonth);
    bar(e, "sday")->setValue(startDay);
    // The end, 31 October, is valid in every row, so a refused date can only be the start.
    bar(e, "emon")->setValue(10);
    bar(e, "eday")->setValue(31);
    if (!name.trimmed().isEmpty()) {
        ed.f.platform.expectMessage(QStringLiteral("New Location : Perth"), confirmed);
    }
    if (!refusal.isEmpty()) {
        ed.f.platform.expectMessage(refusal, MessageAnswer::Ok);
    }
    QTest::mouseClick(button(e, "dazu"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
    if (!refusal.isEmpty()) {
        QCOMPARE(ed.f.platform.messages().back().title, refusalTitle);
        QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::Exclamation);
    }
    // File, chooser, count and flag all have to stand as before. An Add that touched the list
    // before its checks were done would show up in one of them.
    QCOMPARE(ed.f.readDataFile(kCityListFileName), kDefaultFile);
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"London", "New York"}));
    QCOMPARE(text(e, "anzahl"), "2");
    QVERIFY(!e.cityListChanged);
    QCOMPARE(ed.f.platform.busyDepth(), 0);
}

void CityListEditorTest::addToAFullList() {
    std::vector<std::string> records;
    // 32767 is the largest signed 16-bit number. The names run from City 100000 to City 132766 and
    // have the same length, so file order is also name order and City 100000 is entry 0.
    for (int i = 0; i < 32767; ++i) {
        records.push_back("\"City " + std::to_string(100000 + i) + "\",1,1,0,0,0");
    }
    const std::string file = cityFile(records);
    Editor ed(file);
    CityListEditor& e = ed.e();
    QCOMPARE(text(e, "anzahl"), "32767");
    typeInto(*cityChooser(e), QStringLiteral("One too many"));
    ed.f.platform.expectMessage(QStringLiteral("32767 entries"), MessageAnswer::Ok);
    QTest::mouseClick(button(e, "dazu"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.platform.messages().size(), std::size_t{1}); // no question before it
    QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::Exclamation);
    QCOMPARE(ed.f.readDataFile(kCityListFileName), file);
    QCOMPARE(cityChooser(e)->count(), 32767);
    QVERIFY(!e.cityListChanged);
    // Below the limit the list grows again.
    pick(*cityChooser(e), 0);
    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : City 100000"));
    typeInto(*cityChooser(e), QStringLiteral("One more"));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : One more"));
    QVERIFY(ed.f.platform.allExpectedShown());
    // One entry out and one in: the list may be filled up to the limit itself, not just to one
    // below it.
    QCOMPARE(readList(ed.f).size(), std::size_t{32767});
}

void CityListEditorTest::changeMovesTheEntry() {
    Editor ed(
        cityFile({"\"Berlin\",1,2,1,1,1", "\"London\",0,1,1,1,1", "\"New York\",-5,-4,2,2,2"}));
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 0);
    // Berlin stays selected while the new name is typed, so the Change below renames that entry
    // and does not add one.
    typeInto(*cityChooser(e), QStringLiteral("Wellington, NZ"));
    bar(e, "VScroll1")->setValue(12);
    // The option comes before the week bars, because choosing it sets them back to the first
    // Sunday of February. It also sets the summer hour, so that is moved after it too.
    ruleOption(e, 5)->setChecked(true);
    bar(e, "swmon")->setValue(3);
    bar(e, "sweek")->setValue(5);
    bar(e, "ewmon")->setValue(2);
    bar(e, "eweek")->setValue(1);
    bar(e, "shour")->setValue(13);
    ed.command(button(e, "change_entry"), QStringLiteral("Location : Wellington, NZ\r\n\r\n"
                                                         "Time difference :   12 hours\r\n\r\n"
                                                         "DST Special Weekends"));
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.platform.messages().back().title, "Save changes to Data File");
    const CityList file = readList(ed.f);
    QCOMPARE(fileNames(ed.f), (QStringList{"London", "New York", "Wellington, NZ"}));
    // The new name sorts last, so the entry has moved from place 0 to place 2. The code 3521 means
    // September, last Sunday, to April, first Sunday.
    QCOMPARE(file[2], (CityRecord{"Wellington, NZ", 12, 13, 3521, 3521, 3521}));
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"London", "New York", "Wellington, NZ"}));
    QCOMPARE(text(e, "anzahl"), "3");
    QCOMPARE(e.selectedEntry(), -1);

    // Special dates are stored as days of this year.
    pick(*cityChooser(e), 0);
    ruleOption(e, 3)->setChecked(true);
    bar(e, "smon")->setValue(4);
    bar(e, "sday")->setValue(1);
    bar(e, "emon")->setValue(9);
    bar(e, "eday")->setValue(30);
    bar(e, "shour")->setValue(2);
    bar(e, "sminute")->setValue(30);
    ed.command(button(e, "change_entry"), QStringLiteral("Location : London"));
    // shour and sminute give 2 + 30 / 60 = 2.5, while the standard offset stays 0: the summer
    // minutes follow the minute bar, but not the other way round.
    QCOMPARE(readList(ed.f)[0],
             (CityRecord{"London", 0, 2.5, makeDate(2026, 4, 1), makeDate(2026, 9, 30), 3}));
}

void CityListEditorTest::changeNeedsAPickedEntry() {
    Editor ed;
    CityListEditor& e = ed.e();
    // Change works on the selected entry and does not look for one that matches the text, so typed
    // text alone is refused.
    typeInto(*cityChooser(e), QStringLiteral("Nowhere"));
    ed.f.platform.expectMessage(QStringLiteral("Select Location"), MessageAnswer::Ok);
    QTest::mouseClick(button(e, "change_entry"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
    QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::Exclamation);

    pick(*cityChooser(e), 1);
    ed.command(button(e, "change_entry"), QStringLiteral("Location : New York"),
               MessageAnswer::Cancel);
    QCOMPARE(ed.f.readDataFile(kCityListFileName), kDefaultFile);
    // A cancelled Change keeps the selection, which is why the next one can be pressed without a
    // new pick.
    QCOMPARE(e.selectedEntry(), 1);
    ed.command(button(e, "change_entry"), QStringLiteral("Location : New York"));
    // Pressed again without a new pick: nothing is selected any more.
    typeInto(*cityChooser(e), QStringLiteral("New York"));
    ed.f.platform.expectMessage(QStringLiteral("Select Location"), MessageAnswer::Ok);
    QTest::mouseClick(button(e, "change_entry"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
}

void CityListEditorTest::deleteEntries() {
    Editor ed(cityFile({"\"Athens\",2,3,1,1,1", "\"Berlin\",1,2,1,1,1", "\"Cairo\",2,2,0,0,0"}));
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 0);
    ed.command(button(e, "loesch"),
               QStringLiteral("Delete Location : Athens\r\n\r\nTime difference :   2 hours"),
               MessageAnswer::Cancel);
    // The question ends after the hours. Athens has the European rule, but a Delete does not show
    // it.
    QCOMPARE(ed.f.platform.messages().back().text,
             "Delete Location : Athens\r\n\r\nTime difference :   2 hours");
    QCOMPARE(ed.f.platform.messages().back().title, "Delete entry from Data File");
    QCOMPARE(fileNames(ed.f), (QStringList{"Athens", "Berlin", "Cairo"}));

    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : Athens"));
    QCOMPARE(fileNames(ed.f), (QStringList{"Berlin", "Cairo"}));
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"Berlin", "Cairo"}));
    QCOMPARE(text(e, "anzahl"), "2");
    QCOMPARE(cityChooser(e)->currentText(), "Athens"); // the text stays
    QCOMPARE(e.selectedEntry(), 0);
    QVERIFY(e.cityListChanged);
    // The place stays selected: the next Delete names the entry that now holds it.
    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : Berlin"));
    QCOMPARE(fileNames(ed.f), (QStringList{"Cairo"}));
    // Cairo is selected and would be a valid choice, so this refusal comes from its being the last
    // entry. A file without any entry would have the count 0, which the reader reports as an
    // error.
    ed.f.platform.expectMessage(QStringLiteral("Cannot delete last entry !"), MessageAnswer::Ok);
    QTest::mouseClick(button(e, "loesch"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
    QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::None);
    QCOMPARE(fileNames(ed.f), (QStringList{"Cairo"}));

    // A cancelled Delete, then an Add: every earlier entry is still in the file.
    typeInto(*cityChooser(e), QStringLiteral("Dakar"));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Dakar"));
    pick(*cityChooser(e), 0);
    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : Cairo"),
               MessageAnswer::Cancel);
    typeInto(*cityChooser(e), QStringLiteral("Accra"));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Accra"));
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(fileNames(ed.f), (QStringList{"Accra", "Cairo", "Dakar"}));
}

void CityListEditorTest::deleteRefusals() {
    Editor ed(cityFile({"\"Athens\",2,3,1,1,1", "\"Berlin\",1,2,1,1,1"}));
    CityListEditor& e = ed.e();
    // A failed check inside the lambda returns from the lambda alone: the test is marked as
    // failed, but the steps after the call still run.
    const auto refused = [&](const char* why, const QStringList& left) {
        ed.f.platform.expectMessage(QStringLiteral("Nothing to Delete !"), MessageAnswer::Ok);
        QTest::mouseClick(button(e, "loesch"), Qt::LeftButton);
        QVERIFY2(ed.f.platform.allExpectedShown(), why);
        QCOMPARE(ed.f.platform.messages().back().title, "Delete Entry");
        QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::Question);
        QCOMPARE(fileNames(ed.f), left);
    };
    const QStringList both{"Athens", "Berlin"};
    refused("nothing picked", both);
    pick(*cityChooser(e), 1);
    // Entry 1 is still selected, so the refusal that follows is due to the empty text.
    typeInto(*cityChooser(e), QString());
    refused("empty text", both);
    typeInto(*cityChooser(e), QStringLiteral("Berlin"));
    // After this the selected place is 1 and a single entry is left at place 0. The refusal that
    // follows is the one for nothing to delete and not the one for the last entry, so the place is
    // checked first.
    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : Berlin"));
    // The selected place now lies beyond the end.
    refused("beyond the end", QStringList{"Athens"});
}

void CityListEditorTest::failedWriteChangesNothing() {
    Editor ed;
    CityListEditor& e = ed.e();
    // Files larger than the present one cannot be written: the new file fails half way.
    const rlim_t limit = ed.f.readDataFile(kCityListFileName).size();
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When the signal is
    // ignored, the write fails with an error that the editor can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The soft limit alone is lowered. A hard limit, once lowered, could not be raised again by a
    // process without special rights.
    small.rlim_cur = limit;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    typeInto(*cityChooser(e), QStringLiteral("Berlin"));
    ed.f.platform.expectMessage(QStringLiteral("New Location : Berlin"), MessageAnswer::Ok);
    // The second message comes during the same click as the question, so both have to be queued
    // before it.
    ed.f.platform.expectMessage(QStringLiteral("could not be written"), MessageAnswer::Ok);
    QTest::mouseClick(button(e, "dazu"), Qt::LeftButton);
    // The limit applies to all files this process writes, a test log included, so it is lifted
    // before the first check that could leave the function.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(ed.f.platform.allExpectedShown());
    const QString shown = ed.f.platform.messages().back().text;
    QVERIFY2(shown.contains(QStringLiteral("orvant.dat")), qPrintable(shown));
    // This is the system's own text for the error, so the message passes on the cause and not just
    // the name of the file.
    QVERIFY2(shown.contains(QStringLiteral("File too large")), qPrintable(shown));
    // The old file is whole, and the list in memory and on screen as before the command.
    QCOMPARE(ed.f.readDataFile(kCityListFileName), kDefaultFile);
    // The editor must not keep Berlin in memory after the failure, or the next command that
    // succeeds would write it to the file after all.
    QCOMPARE(e.cityList(), defaultCityList());
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"London", "New York"}));
    QCOMPARE(text(e, "anzahl"), "2");
    QVERIFY(!e.cityListChanged);
    QCOMPARE(ed.f.platform.busyDepth(), 0);
}

// Where none of the window's other controls is.
QStringList overlapping(const QWidget& window, const QWidget& control) {
    QStringList found;
    // Direct children share the window's coordinates, so their rectangles can be compared as they
    // are. Hidden controls take no room on screen and are passed over, and so is the control
    // itself, which would overlap with its own place.
    for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &control && other->isVisible() &&
            other->geometry().intersects(control.geometry())) {
            found << other->objectName();
        }
    }
    return found;
}

// The label's text fits into it, on one line or wrapped.
bool shownWhole(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    if (!label.wordWrap()) {
        return metrics.horizontalAdvance(label.text()) <= room.width() &&
               metrics.height() <= room.height();
    }
    // The text is laid out in the label's width with far more height than it needs. A single word
    // wider than the label cannot be wrapped and makes the result wider than the room, so the
    // width is checked as well as the height.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void CityListEditorTest::zoneNote_data() {
    QTest::addColumn<CityRecord>("city");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("color");
    const QColor black(0, 0, 0);
    QTest::newRow("follows its zone")
        << CityRecord{"Berlin, Germany", 1, 2, 0, 0, 1, "Europe/Berlin"}
        << "Follows the zone Europe/Berlin" << black;
    QTest::newRow("zone the database lacks")
        << CityRecord{"Olympus Mons", 0, 0, 0, 0, 0, "Mars/Olympus_Mons"}
        << "Zone Mars/Olympus_Mons not found: follows its summer-time rule" << QColor(255, 0, 0);
    // This row is for the checks of the layout: the zone name is long and has no spaces, which
    // leaves few places to wrap the line.
    QTest::newRow("a long zone name the database lacks")
        << CityRecord{"Far", 0, 0, 0, 0, 0, "America/Argentina/ComodRivadavia_Lost_Province"}
        << "Zone America/Argentina/ComodRivadavia_Lost_Province not found: follows its "
           "summer-time rule"
        << QColor(255, 0, 0);
    QTest::newRow("hand-made") << CityRecord{"My place", 3, 3, 0, 0, 0}
                               << "Hand-made: follows its summer-time rule" << black;
}

void CityListEditorTest::zoneNote() {
    QFETCH(CityRecord, city);
    QFETCH(QString, shown);
    QFETCH(QColor, color);
    QVERIFY2(zoneDatabaseHas("Europe/Berlin"), "install tzdata");
    Editor ed(cityListFileBytes({city, {"Zagreb", 1, 2, 1, 1, 1}}), 2026,
              city.zone.empty() ? zonesFile({}) : zonesFile({{city.name, city.zone}}));
    CityListEditor& e = ed.e();
    QVERIFY(label(e, "zoneNote")->isHidden());
    QCOMPARE(label(e, "zoneNote")->objectName(), "zoneNote");
    // The size is taken while the line is still hidden, so a window that grew to make room for it
    // would be noticed.
    const QSize size = e.size();
    pick(*cityChooser(e), 0);
    QVERIFY(label(e, "zoneNote")->isVisible());
    QCOMPARE(text(e, "zoneNote"), shown);
    QCOMPARE(label(e, "zoneNote")->palette().color(QPalette::WindowText), color);
    // The text wraps inside its own place: the window keeps its size and nothing overlaps.
    QCOMPARE(e.size(), size);
    QCOMPARE(overlapping(e, *label(e, "zoneNote")), QStringList());
    QCOMPARE(overlapping(e, *button(e, "fromDatabase")), QStringList());
    QVERIFY(shownWhole(*label(e, "zoneNote")));

    pick(*cityChooser(e), 1);
    QCOMPARE(text(e, "zoneNote"), "Hand-made: follows its summer-time rule");
    // The red of a zone that was not found must not stay for the next city.
    QCOMPARE(label(e, "zoneNote")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // An Add leaves nothing picked, and the line goes with the pick.
    typeInto(*cityChooser(e), QStringLiteral("Oslo"));
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Oslo"));
    QVERIFY(ed.f.platform.allExpectedShown());
    QVERIFY(label(e, "zoneNote")->isHidden());
}

void CityListEditorTest::addFromDatabase_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("question");
    // Kathmandu keeps 5:45 all year; Adelaide has 9:30 and summer time at 10:30 from the first
    // Sunday of October to the first Sunday of April, week code 4121.
    QTest::newRow("Kathmandu by its city")
        << "kathm"
        << "Kathmandu, Nepal" << QByteArray("Asia/Kathmandu")
        << QByteArray("\"Kathmandu, Nepal\",5.75,5.75,0,0,0")
        << "New Location : Kathmandu, Nepal\r\n\r\nTime difference :   5 hours 45 minutes"
           "\r\n\r\nFollows the zone Asia/Kathmandu";
    // The filter looks at the zone as well as at the name and does not mind letter case, so
    // australia/ADEL finds Australia/Adelaide.
    QTest::newRow("Adelaide by its zone")
        << "australia/ADEL"
        << "Adelaide, Australia" << QByteArray("Australia/Adelaide")
        << QByteArray("\"Adelaide, Australia\",9.5,10.5,0,0,4121")
        << "New Location : Adelaide, Australia\r\n\r\nTime difference :   9 hours 30 minutes"
           "\r\n\r\nFollows the zone Australia/Adelaide";
}

void CityListEditorTest::addFromDatabase() {
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, record);
    QFETCH(QString, question);
    QVERIFY2(zoneDatabaseHas(zone.toStdString()), "install tzdata");
    Editor ed;
    CityListEditor& e = ed.e();
    ZonePicker* picker = ed.openPicker(filter);
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    QVERIFY(picker->isModal());
    QCOMPARE(picker->windowTitle(), "Add City from Zone Database");
    QCOMPARE(picker->shownNames(), QStringList{name});
    QVERIFY(clickCity(*picker, name));
    QCOMPARE(text(*picker, "zoneName"), "Zone : " + QString::fromLatin1(zone));
    ed.command(button(*picker, "add"), question);
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.platform.messages().back().text, question);
    QCOMPARE(ed.f.platform.messages().back().title, "Add new entry to Data File");
    // The picker closes by itself after an Add that worked. After a refusal or a cancelled
    // question it stays open, as databaseNameAlreadyListed shows.
    QVERIFY(!picker->isVisible());

    // Written at once, in name order, and its zone beside it.
    QCOMPARE(QByteArray::fromStdString(ed.f.readDataFile(kCityListFileName)),
             "3\r\n" + record + "\r\n\"London\",0,0,0,0,1\r\n\"New York\",-5,0,0,0,2\r\n");
    // The Editor was given no zones text, so this file did not exist before and the Add has
    // created it. The two hand-made cities have no line in it.
    QCOMPARE(QByteArray::fromStdString(ed.f.readDataFile(kCityZonesFileName)),
             "1\r\n\"" + name.toUtf8() + "\",\"" + zone + "\"\r\n");
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{name, "London", "New York"}));
    QCOMPARE(text(e, "anzahl"), "3");
    QVERIFY(e.cityListChanged);
    QCOMPARE(ed.f.platform.busyDepth(), 0);

    // The offsets and the rule's days are the database's own for 2026.
    const CityRecord added = readList(ed.f)[0];
    const QTimeZone tz(zone);
    const int january = tz.offsetFromUtc(QDateTime(QDate(2026, 1, 15), QTime(0, 0), Qt::UTC));
    const int july = tz.offsetFromUtc(QDateTime(QDate(2026, 7, 15), QTime(0, 0), Qt::UTC));
    // Which month has summer time depends on the hemisphere: in Adelaide it is January. The
    // smaller offset is therefore the standard one and the larger the summer one. Both come in
    // seconds, so 34200 / 3600 gives 9.5.
    QCOMPARE(added.standardOffset, std::min(january, july) / 3600.0);
    QCOMPARE(added.summerOffset, std::max(january, july) / 3600.0);
    // The clock changes within 2026: two for Adelaide and none for Kathmandu.
    const QTimeZone::OffsetDataList changes =
        tz.transitions(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                       QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
    RuleDates dates;
    ruleDatesForYear(dates, 2026, added.dstRule);
    // Without summer time the rule has to be 0. There are no changes then, and the loop below has
    // nothing to compare.
    if (january == july) {
        QCOMPARE(added.dstRule, 0);
        QVERIFY(changes.isEmpty());
    }
    for (const QTimeZone::OffsetData& change : changes) {
        // The day has to be the local one. Adelaide leaves summer time at 3:00 on Sunday 5 April
        // 2026, which is still Saturday 4 April in UTC, so a UTC date would miss the Sunday of the
        // rule.
        const QDate day = change.atUtc.toTimeZone(tz).date();
        // A daylight offset above 0 means that summer time begins with this change, which is then
        // compared with the start of the rule. Otherwise it is compared with the end.
        const SerialDate ruleDay =
            change.daylightTimeOffset > 0 ? dates.yearRuleStart : dates.yearRuleEnd;
        QCOMPARE(ruleDay, makeDate(day.year(), day.month(), day.day()));
    }

    // Read again, the city follows its zone.
    CityListEditor* again = ed.reopen();
    // The new window is used from here on, since reopen() has deleted the one that e refers to.
    pick(*cityChooser(*again), 0);
    QCOMPARE(text(*again, "zoneNote"), "Follows the zone " + QString::fromLatin1(zone));
}

void CityListEditorTest::databaseNameAlreadyListed() {
    QVERIFY2(zoneDatabaseHas("Asia/Kathmandu"), "install tzdata");
    // The listed Kathmandu has 5.5 hours and the database 5.75. The refusal goes by the name
    // alone, and the entry in the file keeps its 5.5.
    const std::string file =
        cityFile({"\"Kathmandu, Nepal\",5.5,5.5,0,0,0", "\"London\",0,0,0,0,1"});
    Editor ed(file);
    CityListEditor& e = ed.e();
    ZonePicker* picker = ed.openPicker(QStringLiteral("Kathmandu"));
    QVERIFY(picker);
    QVERIFY(clickCity(*picker, QStringLiteral("Kathmandu, Nepal")));
    ed.f.platform.expectMessage(QStringLiteral("Kathmandu, Nepal is in the list already."),
                                MessageAnswer::Ok);
    QTest::mouseClick(button(*picker, "add"), Qt::LeftButton);
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.platform.messages().size(), std::size_t{1}); // no question before it
    QCOMPARE(ed.f.platform.messages().back().title, "Listeditor");
    QVERIFY(ed.f.platform.messages().back().icon == MessageIcon::Exclamation);
    QCOMPARE(ed.f.readDataFile(kCityListFileName), file);
    // No zones file was given, and neither opening the editor nor the refused Add creates one.
    QVERIFY(!ed.f.dataFileExists(kCityZonesFileName));
    // The picker stays for another choice; one whose question is cancelled writes nothing.
    QVERIFY(picker->isVisible());
    control<QLineEdit>(*picker, "filter")->clear();
    QTest::keyClicks(control<QLineEdit>(*picker, "filter"), QStringLiteral("Europe/Oslo"));
    QCOMPARE(picker->shownNames(), QStringList{"Oslo, Norway"});
    ed.f.platform.expectMessage(QStringLiteral("New Location : Oslo, Norway"),
                                MessageAnswer::Cancel);
    QTest::keyClick(control<QLineEdit>(*picker, "filter"), Qt::Key_Return); // the highlighted one
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.readDataFile(kCityListFileName), file);
    QVERIFY(picker->isVisible());
    QTest::mouseClick(button(*picker, "cancel"), Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QVERIFY(!e.cityListChanged);
    QCOMPARE(chooserNames(*cityChooser(e)), (QStringList{"Kathmandu, Nepal", "London"}));
}

void CityListEditorTest::pickerNarrowsAndMoves() {
    // Every zone of the database's table, one name each.
    QFile table(QString::fromStdString(zoneDatabaseDir()) + "/zone.tab");
    QVERIFY2(table.open(QIODevice::ReadOnly), "install tzdata");
    int zones = 0;
    while (!table.atEnd()) {
        const QByteArray line = table.readLine();
        // Comment lines and blank lines of the table are no zones, and the rest hold one zone
        // each. Counting them checks the picker against the installed database, so no number has
        // to be kept up to date here.
        zones += line.startsWith('#') || line.trimmed().isEmpty() ? 0 : 1;
    }
    Editor ed;
    ZonePicker* picker = ed.openPicker(QString());
    QVERIFY(picker);
    QCOMPARE(picker->shownNames().size(), zones);
    QTest::keyClicks(control<QLineEdit>(*picker, "filter"), QStringLiteral("NEW"));
    const QStringList shown = picker->shownNames();
    // At least two names are needed, because the step with the Down key below looks at shown[1].
    QVERIFY2(shown.size() >= 2, qPrintable(shown.join('|')));
    for (const QString& name : shown) {
        QVERIFY2(name.contains(QStringLiteral("new"), Qt::CaseInsensitive), qPrintable(name));
    }
    // The first one is highlighted; Down in the field moves on to the next.
    QCOMPARE(control<QListWidget>(*picker, "cities")->currentItem()->text(), shown[0]);
    // The key goes to the filter field and not to the list, so a user can type and move through
    // the cities without leaving the field.
    QTest::keyClick(control<QLineEdit>(*picker, "filter"), Qt::Key_Down);
    QCOMPARE(control<QListWidget>(*picker, "cities")->currentItem()->text(), shown[1]);
    control<QLineEdit>(*picker, "filter")->clear();
    QTest::keyClicks(control<QLineEdit>(*picker, "filter"), QStringLiteral("no such place"));
    QCOMPARE(picker->shownNames(), QStringList());
    // With no city shown there is nothing to add, so the button is disabled. The line with the
    // zone is hidden, as it could name just a city that is no longer shown.
    QVERIFY(!button(*picker, "add")->isEnabled());
    QVERIFY(label(*picker, "zoneName")->isHidden());
    QTest::mouseClick(button(*picker, "cancel"), Qt::LeftButton);
    QVERIFY(!ed.e().cityListChanged);
}

void CityListEditorTest::changeKeepsTheZoneOnlyUnchanged_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("record"); // Berlin's line afterwards
    QTest::addColumn<bool>("keepsZone");
    // Even here the record differs from the one read: a Change writes rule 1 into the day fields,
    // which held 0. This difference alone must not cost the city its zone.
    QTest::newRow("nothing changed") << "" << QByteArray("\"Berlin, Germany\",1,2,1,1,1") << true;
    QTest::newRow("changed and changed back")
        << "hours back" << QByteArray("\"Berlin, Germany\",1,2,1,1,1") << true;
    QTest::newRow("name") << "name" << QByteArray("\"Berlin\",1,2,1,1,1") << false;
    // The summer minutes follow the minute bar, so both offsets grow by half an hour, from 1 and 2
    // to 1.5 and 2.5.
    QTest::newRow("minutes") << "minutes" << QByteArray("\"Berlin, Germany\",1.5,2.5,1,1,1")
                             << false;
    // Option 4 has the same dates as the European rule but is stored as another rule. A change
    // that moves no date is still enough to end the tie to the zone.
    QTest::newRow("rule") << "rule" << QByteArray("\"Berlin, Germany\",1,2,4,4,4") << false;
}

void CityListEditorTest::changeKeepsTheZoneOnlyUnchanged() {
    QFETCH(QString, edit);
    QFETCH(QByteArray, record);
    QFETCH(bool, keepsZone);
    QVERIFY2(zoneDatabaseHas("Europe/Berlin"), "install tzdata");
    // As a first start writes Berlin: no code in the days.
    Editor ed(cityFile({"\"Berlin, Germany\",1,2,0,0,1", "\"London\",0,0,0,0,1"}), 2026,
              zonesFile({{"Berlin, Germany", "Europe/Berlin"}}));
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 0);
    if (edit == "hours back") {
        // The bar goes to 3 and back to 1. What counts is the values at the time of the Change,
        // not that a bar was moved in between.
        bar(e, "VScroll1")->setValue(3);
        bar(e, "VScroll1")->setValue(1);
    } else if (edit == "name") {
        typeInto(*cityChooser(e), QStringLiteral("Berlin"));
    } else if (edit == "minutes") {
        bar(e, "VScroll2")->setValue(30);
    } else if (edit == "rule") {
        ruleOption(e, 4)->setChecked(true);
    }
    ed.command(button(e, "change_entry"), QStringLiteral("Location : "));
    QVERIFY(ed.f.platform.allExpectedShown());
    const QByteArray dat = QByteArray::fromStdString(ed.f.readDataFile(kCityListFileName));
    // The line ends on both sides make this a match of a whole line and not of a part of one. The
    // count line supplies the one before the first record.
    QVERIFY2(dat.contains("\r\n" + record + "\r\n"), dat.constData());
    // A city that loses its zone leaves the zones file in place with the count 0; the file is not
    // removed.
    QCOMPARE(QByteArray::fromStdString(ed.f.readDataFile(kCityZonesFileName)),
             keepsZone ? QByteArray("1\r\n\"Berlin, Germany\",\"Europe/Berlin\"\r\n")
                       : QByteArray("0\r\n"));
}

void CityListEditorTest::deleteTakesItsZoneLine() {
    Editor ed(
        cityFile({"\"Berlin, Germany\",1,2,0,0,1", "\"Kathmandu, Nepal\",5.75,5.75,0,0,0",
                  "\"London\",0,0,0,0,1"}),
        2026,
        zonesFile({{"Berlin, Germany", "Europe/Berlin"}, {"Kathmandu, Nepal", "Asia/Kathmandu"}}));
    CityListEditor& e = ed.e();
    pick(*cityChooser(e), 0);
    ed.command(button(e, "loesch"), QStringLiteral("Delete Location : Berlin, Germany"));
    QVERIFY(ed.f.platform.allExpectedShown());
    QCOMPARE(ed.f.readDataFile(kCityListFileName),
             cityFile({"\"Kathmandu, Nepal\",5.75,5.75,0,0,0", "\"London\",0,0,0,0,1"}));
    // The count falls from 2 to 1, and Kathmandu's line stays. A Delete that took away the record
    // alone would leave Berlin's zone behind for a later city of that name.
    QCOMPARE(ed.f.readDataFile(kCityZonesFileName),
             zonesFile({{"Kathmandu, Nepal", "Asia/Kathmandu"}}));
    QVERIFY(label(e, "zoneNote")->isHidden());
    // Kathmandu now holds the selected place; a Change there writes the deleted Berlin's values,
    // which are no pick of Kathmandu's, so its zone does not stay.
    ed.command(button(e, "change_entry"), QStringLiteral("Location : Berlin, Germany"));
    QVERIFY(ed.f.platform.allExpectedShown());
    // The Change has overwritten Kathmandu's record, so that name is gone and there are still two
    // entries.
    QCOMPARE(fileNames(ed.f), (QStringList{"Berlin, Germany", "London"}));
    QCOMPARE(ed.f.readDataFile(kCityZonesFileName), zonesFile({}));
}

void CityListEditorTest::handMadeBesideAZoneCityOfItsName() {
    Editor ed(cityFile({"\"Berlin, Germany\",1,2,0,0,1", "\"London\",0,0,0,0,1"}), 2026,
              zonesFile({{"Berlin, Germany", "Europe/Berlin"}}));
    CityListEditor& e = ed.e();
    // The name is typed and not picked, so this prepares a second entry and leaves the zone city
    // as it is.
    typeInto(*cityChooser(e), QStringLiteral("Berlin, Germany"));
    bar(e, "VScroll1")->setValue(5);
    // A name that is already listed is accepted when it is typed by hand, whereas the picker
    // refuses it.
    ed.command(button(e, "dazu"), QStringLiteral("New Location : Berlin, Germany"));
    QVERIFY(ed.f.platform.allExpectedShown());
    // The zones file gives a name's zone to the first city of that name.
    QCOMPARE(ed.f.readDataFile(kCityListFileName),
             cityFile({"\"Berlin, Germany\",1,2,0,0,1", "\"Berlin, Germany\",5,5,0,0,0",
                       "\"London\",0,0,0,0,1"}));
    // One line serves two cities of the same name, so their order decides which of them follows
    // the zone. The new entry therefore goes second, unlike london in addInNameOrder, which went
    // before the London already there.
    QCOMPARE(ed.f.readDataFile(kCityZonesFileName),
             zonesFile({{"Berlin, Germany", "Europe/Berlin"}}));
    CityListEditor* again = ed.reopen();
    pick(*cityChooser(*again), 0);
    // These values are read back from both files, so they show that the order holds on disk and
    // that each entry has kept its own offset.
    QCOMPARE(bar(*again, "VScroll1")->value(), 1);
    QCOMPARE(text(*again, "zoneNote"), "Follows the zone Europe/Berlin");
    pick(*cityChooser(*again), 1);
    QCOMPARE(bar(*again, "VScroll1")->value(), 5);
    QCOMPARE(text(*again, "zoneNote"), "Hand-made: follows its summer-time rule");
}

void CityListEditorTest::confirmationTexts_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("withRule");
    QTest::addColumn<QString>("text");
    // A figure that is not negative has a space where the minus sign would stand, so there are
    // three spaces before the 1 and two before the -3.
    QTest::newRow("whole hours show the rule")
        << 1 << 0 << true
        << "New Location : Berlin\r\n\r\nTime difference :   1 hours\r\n\r\nDST European-Standard";
    QTest::newRow("minutes instead of the rule")
        << 5 << 30 << true << "New Location : Berlin\r\n\r\nTime difference :   5 hours 30 minutes";
    QTest::newRow("negative figures have no space")
        << -3 << -30 << true
        << "New Location : Berlin\r\n\r\nTime difference :  -3 hours-30 minutes";
    QTest::newRow("delete shows no rule")
        << 0 << 0 << false << "New Location : Berlin\r\n\r\nTime difference :   0 hours";
}

void CityListEditorTest::confirmationTexts() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(bool, withRule);
    // This variable hides the helper text() for the rest of the function.
    QFETCH(QString, text);
    // Option 1 of the editor's rule list is the European rule.
    const std::optional<int> rule = withRule ? std::optional<int>(1) : std::nullopt;
    // The text is built without an editor or a message, so the four arguments are all it depends
    // on. An empty rule is how a Delete leaves the rule out.
    QCOMPARE(changeConfirmation(QStringLiteral("New Location : Berlin"), hours, minutes, rule),
             text);
}

// The tests open windows, so they need an application object with widgets, which the tests of the
// city list file do without.
QTEST_MAIN(CityListEditorTest)
#include "test_city_list_editor.moc"
