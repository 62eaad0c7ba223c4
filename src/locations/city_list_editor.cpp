/*
 * Runs the controls of the city list editor: bars, rule options and the city chooser act on each
 * other through Qt signals. Picking a city sets the bars, selects its rule option and then fills
 * in the dates and summer offset; selecting an option resets and enables the bars that belong to
 * it. Because setting one bar can move others, the order of the setValue calls decides what is
 * finally shown. The week bars also write their computed days into program_.world.ruleDates, which
 * lies outside the dialog. openListEditor creates, loads and shows the dialog and reports back
 * when it closes.
 */
#include "locations/city_list_editor.h"

#include "locations/city_list_file.h"
#include "locations/dialog_look.h"
#include "locations/location_choice.h"
#include "locations/name_order.h"
#include "locations/offset_figures.h"
#include "locations/raising_bar.h"
#include "locations/zone_label.h"
#include "program/program.h"
#include "widgets/help_key.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace orvant {

namespace {

// Translated where shown; the "0" of no month is a figure.
const char* const kMonthTexts[] = {
    "0",
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Jan"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Feb"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Mar"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Apr"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "May"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Jun"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Jul"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Aug"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Sep"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Oct"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Nov"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Dec"),
};
// Indexed by week minus 1, because weeks count from 1 and 5 means the last Sunday.
const char* const kWeekTexts[] = {
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "First Sunday"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "2nd Sunday"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "3rd Sunday"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "4th Sunday"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Last Sunday"),
};
// Indexed by the month digit of a week-rule code, 0 to 4, not by calendar month: 3 is September.
const char* const kWeekMonthTexts[] = {
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Feb."),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "March"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "April"),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Sept."),
    QT_TRANSLATE_NOOP("orvant::CityListEditor", "Oct."),
};

// The context must be the one named in the QT_TRANSLATE_NOOP entries, or the lookup misses and the
// English text is shown. The index is not checked, so callers must keep their bars within the
// table.
QString textAt(const char* const* texts, int index) {
    return QCoreApplication::translate("orvant::CityListEditor", texts[index]);
}

// Each zone's sort key is computed once and kept beside it, so the comparisons need not build it
// again. Zones are moved into the pairs and back out, and those with equal keys keep the order
// namedZones gave them.
std::vector<NamedZone> zonesInNameOrder(const std::string& zoneDir) {
    std::vector<NamedZone> zones = namedZones(listedZones(zoneDir));
    std::vector<std::pair<std::u32string, NamedZone>> keyed;
    keyed.reserve(zones.size());
    for (NamedZone& zone : zones) {
        std::u32string key = nameOrderKey(zone.name);
        keyed.emplace_back(std::move(key), std::move(zone));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    zones.clear();
    for (auto& [key, zone] : keyed) {
        zones.push_back(std::move(zone));
    }
    return zones;
}

} // namespace

// The controls must exist before they are laid out, connected or given values, so buildControls
// comes first. The dialog is usable only after load() has filled the list, which the constructor
// leaves empty.
CityListEditor::CityListEditor(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("listedit"));
    addHelpKey(this, program_.platform, helppage::cityListEditor);
    setWindowTitle(tr("City / Country List Editor"));
    lookLikeLocationWindow(*this);
    setModal(true);
    buildControls();
    layOut();
    connectBehaviour();
    for (QLabel* shownAtTimes : {startMonth_, startDay_, endMonth_, endDay_, startWeek_,
                                 startWeekMonth_, endWeek_, endWeekMonth_, summerHours_,
                                 summerHoursCaption_, summerMinutes_, summerMinutesCaption_}) {
        keepPlaceWhenHidden(*shownAtTimes);
    }

    startDayBar_->setValue(1);
    endDayBar_->setValue(1);
    // A bar sends valueChanged only when its value really changes, so labels of bars still at
    // their first value have to be written here.
    updateBarLabels();
    // Fills the European, US and UK days for the current year, which optionClicked reads when one
    // of those rules is selected.
    computeRuleDates(program_.world.ruleDates, yearOf(program_.systemTime()));
    // The window opens as after a click on " none": no rule controls to read yet.
    ruleOptions_[0]->setChecked(true);
    // Called directly as well, since toggled is not sent if the button was already checked. A
    // second run sets the same values again and does no harm.
    optionClicked(0);
}

void CityListEditor::connectBehaviour() {
    connect(offsetHoursBar_, &QScrollBar::valueChanged, this, &CityListEditor::hoursChanged);
    connect(offsetMinutesBar_, &QScrollBar::valueChanged, this, &CityListEditor::minutesChanged);
    connect(startMonthBar_, &QScrollBar::valueChanged, this,
            [this](int v) { startMonth_->setText(textAt(kMonthTexts, v)); });
    connect(endMonthBar_, &QScrollBar::valueChanged, this,
            [this](int v) { endMonth_->setText(textAt(kMonthTexts, v)); });
    connect(startDayBar_, &QScrollBar::valueChanged, this,
            [this](int v) { startDay_->setText(QString::number(v)); });
    connect(endDayBar_, &QScrollBar::valueChanged, this,
            [this](int v) { endDay_->setText(QString::number(v)); });
    connect(summerHoursBar_, &QScrollBar::valueChanged, this,
            [this](int v) { summerHours_->setText(QString::number(v)); });
    connect(summerMinutesBar_, &QScrollBar::valueChanged, this,
            [this](int v) { summerMinutes_->setText(QString::number(v)); });
    // Either bar of a side changes the day that side stands for, so week and month share one
    // handler; true means the start, false the end.
    connect(startWeekBar_, &QScrollBar::valueChanged, this, [this] { weekBarChanged(true); });
    connect(startWeekMonthBar_, &QScrollBar::valueChanged, this, [this] { weekBarChanged(true); });
    connect(endWeekBar_, &QScrollBar::valueChanged, this, [this] { weekBarChanged(false); });
    connect(endWeekMonthBar_, &QScrollBar::valueChanged, this, [this] { weekBarChanged(false); });

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kRuleOptionCount; ++i) {
        QRadioButton* option = ruleOptions_[static_cast<std::size_t>(i)];
        group->addButton(option, i);
        // Set from code or by the user, the option's behaviour runs when it becomes selected.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optionClicked(i);
            }
        });
    }

    // activated is sent only for a choice by the user, so filling the chooser from code does not
    // run entryPicked.
    connect(cityChooser_, &QComboBox::activated, this, &CityListEditor::entryPicked);
    connect(cityChooser_, &QComboBox::editTextChanged, locationName_, &QLabel::setText);

    connect(fromDatabaseButton_, &QPushButton::clicked, this, &CityListEditor::fromDatabaseClicked);
    connect(addButton_, &QPushButton::clicked, this, &CityListEditor::addEntry);
    connect(changeButton_, &QPushButton::clicked, this, &CityListEditor::changeEntry);
    connect(deleteButton_, &QPushButton::clicked, this, &CityListEditor::deleteEntry);
    // reject() leads to the overridden done(), so this button releases the list in the same way as
    // Escape.
    connect(doneButton_, &QPushButton::clicked, this, &CityListEditor::reject);
    // As F1 does in this window.
    connect(helpButton_, &QPushButton::clicked, this,
            [this] { program_.platform.openHelp(helppage::cityListEditor); });
}

void CityListEditor::updateBarLabels() {
    offsetHours_->setText(QString::number(offsetHoursBar_->value()));
    offsetMinutes_->setText(QString::number(offsetMinutesBar_->value()));
    startMonth_->setText(textAt(kMonthTexts, startMonthBar_->value()));
    endMonth_->setText(textAt(kMonthTexts, endMonthBar_->value()));
    startDay_->setText(QString::number(startDayBar_->value()));
    endDay_->setText(QString::number(endDayBar_->value()));
    // The week bars run from 1 and the table from 0, so bar value 5 reads entry 4, "Last Sunday".
    startWeek_->setText(textAt(kWeekTexts, startWeekBar_->value() - 1));
    endWeek_->setText(textAt(kWeekTexts, endWeekBar_->value() - 1));
    startWeekMonth_->setText(textAt(kWeekMonthTexts, startWeekMonthBar_->value()));
    endWeekMonth_->setText(textAt(kWeekMonthTexts, endWeekMonthBar_->value()));
    summerHours_->setText(QString::number(summerHoursBar_->value()));
    summerMinutes_->setText(QString::number(summerMinutesBar_->value()));
}

// Starts a fresh session on the dialog: the change flag, the picked entry and the notes are
// cleared, while the bars keep the values they have. It must run before entryPicked can do
// anything useful, as that works on list_.
void CityListEditor::load() {
    cityListChanged = false;
    loadCityList(program_, list_, *cityChooser_);
    const std::string zoneDir = systemZoneDir();
    databaseZones_ = zonesInNameOrder(zoneDir);
    // Built from databaseZones_, so the zones have to be read first; emplace replaces the object
    // of an earlier load.
    approximate_.emplace(databaseZones_, yearOf(program_.systemTime()), databaseLawSource(zoneDir));
    // Without the database's tables there is nothing to add from it.
    fromDatabaseButton_->setEnabled(!databaseZones_.empty());
    approximateNote_->hide();
    showZoneOf(*zoneNote_, nullptr);
    locationName_->setText(cityChooser_->currentText());
    showCount();
    selected_ = -1;
    picked_.reset();
}

// Falls back to 0, no summer time, if no button is checked.
int CityListEditor::selectedOption() const {
    for (int i = 0; i < kRuleOptionCount; ++i) {
        if (ruleOptions_[static_cast<std::size_t>(i)]->isChecked()) {
            return i;
        }
    }
    return 0;
}

// Moves the summer hour along with the standard hour, so -5 gives -4 and 14 stays 14. This
// replaces a summer hour set by hand, so code that sets both must set the standard hour first.
// With option 0 the summer hour is left alone.
void CityListEditor::hoursChanged(int hours) {
    offsetHours_->setText(QString::number(hours));
    if (!ruleOptions_[0]->isChecked()) {
        summerHoursBar_->setValue(summerHourAfter(hours));
    }
}

void CityListEditor::minutesChanged(int minutes) {
    offsetMinutes_->setText(QString::number(minutes));
    summerMinutesBar_->setValue(minutes);
}

// Rewrites the labels of one side, then recomputes the week rule from all four bars, since the
// code always holds both parts: start month 1, week 5 and end month 4, week 5 make 1545. Only the
// date bars of the side that changed are moved. The computed days stay in the world's ruleDates.
void CityListEditor::weekBarChanged(bool startSide) {
    if (startSide) {
        startWeek_->setText(textAt(kWeekTexts, startWeekBar_->value() - 1));
        startWeekMonth_->setText(textAt(kWeekMonthTexts, startWeekMonthBar_->value()));
    } else {
        endWeek_->setText(textAt(kWeekTexts, endWeekBar_->value() - 1));
        endWeekMonth_->setText(textAt(kWeekMonthTexts, endWeekMonthBar_->value()));
    }
    RuleDates& dates = program_.world.ruleDates;
    weekRuleDates(dates, weekRuleCode(startWeekMonthBar_->value(), startWeekBar_->value(),
                                      endWeekMonthBar_->value(), endWeekBar_->value()));
    setDateBars(startSide, startSide ? dates.weekRuleStart : dates.weekRuleEnd);
}

// Leaves both bars as they were when the day cannot be shown, for example a date of 0 that stands
// for none, if isShowableDay refuses it. Otherwise the bars' own signals update the labels.
void CityListEditor::setDateBars(bool startSide, SerialDate day) {
    if (!isShowableDay(day)) {
        return;
    }
    const CivilDateTime t = splitSerial(day);
    (startSide ? startMonthBar_ : endMonthBar_)->setValue(t.month);
    (startSide ? startDayBar_ : endDayBar_)->setValue(t.day);
}

// Hides or shows only the value labels; whether the bars can be moved is decided at the end of
// optionClicked.
void CityListEditor::setRuleLabels(bool dates, bool weeks) {
    for (QLabel* label : {startMonth_, startDay_, endMonth_, endDay_, summerHours_,
                          summerHoursCaption_, summerMinutes_, summerMinutesCaption_}) {
        label->setVisible(dates);
    }
    for (QLabel* label : {startWeek_, startWeekMonth_, endWeek_, endWeekMonth_}) {
        label->setVisible(weeks);
    }
}

// Shows one of the fixed rules on both sets of bars. The days come in by value, so the recomputing
// set off by the week bars cannot alter them.
void CityListEditor::setStandardRule(SerialDate start, SerialDate end) {
    // The week bars show the weekends the rule keeps, where a weekend rule can say it; the date
    // bars then show the rule's own days (a November end, for one, has no place on the bars).
    const RuleDates& dates = program_.world.ruleDates;
    const std::optional<WeekPart> startPart = weekPartFor(dates, start);
    const std::optional<WeekPart> endPart = weekPartFor(dates, end);
    if (startPart) {
        startWeekBar_->setValue(startPart->week);
        startWeekMonthBar_->setValue(startPart->month);
    }
    // A side without a matching part keeps its old week bar values; only its labels are hidden
    // further down.
    if (endPart) {
        endWeekBar_->setValue(endPart->week);
        endWeekMonthBar_->setValue(endPart->month);
    }
    // Has to follow the week bars, whose handler moves the date bars to the weekend day it
    // computed. Set earlier, the rule's own days could be overwritten.
    setDateBars(true, start);
    setDateBars(false, end);
    setRuleLabels(true, true);
    // Comes after setRuleLabels, which has just shown all the week labels, so that a side without
    // a part is hidden again.
    startWeek_->setVisible(startPart.has_value());
    startWeekMonth_->setVisible(startPart.has_value());
    endWeek_->setVisible(endPart.has_value());
    endWeekMonth_->setVisible(endPart.has_value());
}

// Puts the controls into the starting state of a rule option: colours first, then default values,
// then the rule's own dates, and last which bars are open. It discards dates and summer offset
// from before, so a caller that wants to show stored ones must set them afterwards.
void CityListEditor::optionClicked(int option) {
    for (int i = 0; i < kRuleOptionCount; ++i) {
        paintColors(*ruleOptions_[static_cast<std::size_t>(i)], kBlack,
                    i == option ? kYellow : kWhite);
    }
    const int h = offsetHoursBar_->value();
    const int m = offsetMinutesBar_->value();
    const RuleDates& dates = program_.world.ruleDates;
    const bool datesOpen = option == kDstSpecialDates;
    const bool summerOpen = option == kDstSpecialDates || option == kWeekRuleOption;
    const bool weeksOpen = option == kWeekRuleOption;

    // Month 0 means not chosen yet. If special dates are left like this, entryUnderEdit reports
    // InvalidMonth.
    if (option == kDstNone || option == kDstSpecialDates) {
        startMonthBar_->setValue(0);
        startDayBar_->setValue(1);
        endMonthBar_->setValue(0);
        endDayBar_->setValue(1);
    }
    if (option == kDstNone) {
        summerHoursBar_->setValue(0);
        summerMinutesBar_->setValue(0);
    } else {
        // Default summer offset is one hour more than the standard one: 5 hours 30 minutes gives 6
        // hours 30 minutes.
        summerHoursBar_->setValue(summerHourAfter(h));
        summerMinutesBar_->setValue(m);
    }
    switch (option) {
    case kDstNone:
        setRuleLabels(false, false);
        break;
    case kDstEuropean:
        setStandardRule(dates.euroStart, dates.euroEnd);
        break;
    case kDstUs:
        setStandardRule(dates.usStart, dates.usEnd);
        break;
    case kDstUk:
        setStandardRule(dates.ukStart, dates.ukEnd);
        break;
    case kDstSpecialDates:
        setRuleLabels(true, false);
        break;
    default:
        startWeekBar_->setValue(1);
        startWeekMonthBar_->setValue(0);
        endWeekBar_->setValue(1);
        endWeekMonthBar_->setValue(0);
        // Called directly because bars already at these values send no signal, and the date bars
        // may still show another rule's days. The code at this point is 101, the first Sunday of
        // February on both sides.
        weekBarChanged(true);
        weekBarChanged(false);
        setRuleLabels(true, true);
        break;
    }
    // Closed bars still take setValue from code, so they go on showing the dates of a fixed or
    // weekend rule that the user cannot edit there.
    for (RaisingBar* bar : {startMonthBar_, startDayBar_, endMonthBar_, endDayBar_}) {
        bar->setEnabled(datesOpen);
    }
    for (RaisingBar* bar : {summerHoursBar_, summerMinutesBar_}) {
        bar->setEnabled(summerOpen);
    }
    for (RaisingBar* bar : {startWeekBar_, startWeekMonthBar_, endWeekBar_, endWeekMonthBar_}) {
        bar->setEnabled(weeksOpen);
    }
}

// Makes sure optionClicked runs exactly once. Checking a button that is already checked sends no
// toggled, yet the bars must still be reset when two cities with the same option are picked in
// turn.
void CityListEditor::selectOption(int option) {
    QRadioButton* button = ruleOptions_[static_cast<std::size_t>(option)];
    if (button->isChecked()) {
        optionClicked(option);
    } else {
        button->setChecked(true);
    }
}

// Shows a listed city on the controls. The order matters: standard offset, then option, then
// dates, then summer offset, as each step may overwrite what the later ones set. An index outside
// the list only updates the name and hides the note, leaving the earlier selection in place.
void CityListEditor::entryPicked(int index) {
    locationName_->setText(cityChooser_->currentText());
    approximateNote_->hide();
    if (index < 0 || index >= static_cast<int>(list_.size())) {
        return;
    }
    selected_ = index;
    const CityRecord& city = list_[static_cast<std::size_t>(index)];
    // The call does two jobs: it updates the zone note and tells whether the city follows a zone.
    const bool followsZone = showZoneOf(*zoneNote_, &city) == ZoneFollowing::Zone;
    // A city that follows its zone shows the zone's times exactly; its rule only matters where
    // the zone is not known.
    approximateNote_->setText(followsZone ? tr("rule approximate; times follow the zone")
                                          : tr("summer time dates approximate"));
    paintText(*approximateNote_, followsZone ? kDarkBlue : kRed);
    // approximate_ is empty until load() has run, hence the test before it is used.
    approximateNote_->setVisible(approximate_ && approximate_->approximate(city));
    // Values of a hand-edited file beyond the bars are shown at the bar's end; the entry is
    // written only when the user changes it.
    const OffsetFigures offset = offsetFigures(city.standardOffset);
    offsetHoursBar_->setValue(clampFigure(offset.hours, kHourLow, kHourHigh));
    offsetMinutesBar_->setValue(clampFigure(offset.minutes, kMinuteLow, kMinuteHigh));
    const int option = ruleOptionOf(city.dstRule);
    // Resets the summer bars from the standard offset, which is why the offset bars are set before
    // it and the stored summer offset after it.
    selectOption(option);

    const OffsetFigures summer = offsetFigures(city.summerOffset);
    if (option == kDstSpecialDates) {
        setDateBars(true, city.dstStart);
        setDateBars(false, city.dstEnd);
    } else if (option == kWeekRuleOption) {
        // The rule is the packed code itself, so 1545 sets the start bars to month 1, week 5 and
        // the end bars to month 4, week 5.
        const WeekRuleParts parts = decodeWeekRule(city.dstRule);
        startWeekMonthBar_->setValue(parts.startMonth);
        startWeekBar_->setValue(parts.startWeek);
        endWeekMonthBar_->setValue(parts.endMonth);
        endWeekBar_->setValue(parts.endWeek);
        // The code the bars hold, which for a code beyond the bars is the nearest they can show.
        RuleDates& dates = program_.world.ruleDates;
        // Computed once more with all four bars in place, because the signals sent while they were
        // being set worked on a mix of old and new parts.
        weekRuleDates(dates, weekRuleCode(startWeekMonthBar_->value(), startWeekBar_->value(),
                                          endWeekMonthBar_->value(), endWeekBar_->value()));
        setDateBars(true, dates.weekRuleStart);
        setDateBars(false, dates.weekRuleEnd);
    }
    // The other options keep the offset optionClicked gave them; for fixed rules that is one hour
    // over standard, whatever the record holds.
    if (option == kDstSpecialDates || option == kWeekRuleOption) {
        summerHoursBar_->setValue(clampFigure(summer.hours, kHourLow, kHourHigh));
        summerMinutesBar_->setValue(clampFigure(summer.minutes, kMinuteLow, kMinuteHigh));
    }
    // Taken from the controls and not from the list, after every bar has settled. A stored value
    // that the bars had to clamp therefore does not look like a change made by the user.
    picked_ = entryUnderEdit(editorValues(), yearOf(program_.systemTime())).record;
}

// The list is emptied before QDialog::done sends finished, so a handler of that signal finds
// cityList() empty. cityListChanged is left as it was and can still be read there.
void CityListEditor::done(int result) {
    program_.platform.setBusyCursor(true);
    list_.clear();
    program_.platform.setBusyCursor(false);
    QDialog::done(result);
}

// The list is loaded before the dialog is shown, so any question about the file comes first.
// `done` must hold a callable, as it is called without a test. The returned pointer may be used
// only until the dialog has closed.
CityListEditor* openListEditor(Program& program, QWidget* parent, std::function<void(bool)> done) {
    auto* editor = new CityListEditor(program, parent);
    editor->load();
    QObject::connect(editor, &QDialog::finished, editor, [editor, done = std::move(done)] {
        const bool changed = editor->cityListChanged;
        // deleteLater and not delete, because the dialog is still in the middle of sending
        // finished when this runs.
        editor->deleteLater();
        done(changed);
    });
    editor->show();
    return editor;
}

} // namespace orvant
