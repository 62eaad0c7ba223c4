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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace orvant {

namespace {

const char* const kMonthTexts[] = {"0",   "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekTexts[] = {"First Sunday", "2nd Sunday", "3rd Sunday", "4th Sunday",
                                  "Last Sunday"};
const char* const kWeekMonthTexts[] = {"Feb.", "March", "April", "Sept.", "Oct."};

QString textAt(const char* const* texts, int index) {
    return QString::fromLatin1(texts[index]);
}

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

CityListEditor::CityListEditor(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("listedit"));
    addHelpKey(this, program_.platform, helppage::cityListEditor);
    setWindowTitle(QStringLiteral("City / Country List Editor"));
    lookLikeLocationWindow(*this);
    setModal(true);
    buildControls();
    layOut();
    connectBehaviour();
    for (QLabel* shownAtTimes : {startmon, startday, endmon, endday, startweek, swmonlab, endweek,
                                 ewmonlab, summerhour, Label9, summerminute, minlab}) {
        keepPlaceWhenHidden(*shownAtTimes);
    }

    sday->setValue(1);
    eday->setValue(1);
    updateBarLabels();
    computeRuleDates(program_.ruleDates, yearOf(program_.systemTime()));
    // The window opens as after a click on " none": no rule controls to read yet.
    opt_stand[0]->setChecked(true);
    optionClicked(0);
}

void CityListEditor::connectBehaviour() {
    connect(VScroll1, &QScrollBar::valueChanged, this, &CityListEditor::hoursChanged);
    connect(VScroll2, &QScrollBar::valueChanged, this, &CityListEditor::minutesChanged);
    connect(smon, &QScrollBar::valueChanged, this,
            [this](int v) { startmon->setText(textAt(kMonthTexts, v)); });
    connect(emon, &QScrollBar::valueChanged, this,
            [this](int v) { endmon->setText(textAt(kMonthTexts, v)); });
    connect(sday, &QScrollBar::valueChanged, this,
            [this](int v) { startday->setText(QString::number(v)); });
    connect(eday, &QScrollBar::valueChanged, this,
            [this](int v) { endday->setText(QString::number(v)); });
    connect(shour, &QScrollBar::valueChanged, this,
            [this](int v) { summerhour->setText(QString::number(v)); });
    connect(sminute, &QScrollBar::valueChanged, this,
            [this](int v) { summerminute->setText(QString::number(v)); });
    connect(sweek, &QScrollBar::valueChanged, this, [this] { weekBarChanged(true); });
    connect(swmon, &QScrollBar::valueChanged, this, [this] { weekBarChanged(true); });
    connect(eweek, &QScrollBar::valueChanged, this, [this] { weekBarChanged(false); });
    connect(ewmon, &QScrollBar::valueChanged, this, [this] { weekBarChanged(false); });

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kRuleOptionCount; ++i) {
        QRadioButton* option = opt_stand[static_cast<std::size_t>(i)];
        group->addButton(option, i);
        // Set from code or by the user, the option's behaviour runs when it becomes selected.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optionClicked(i);
            }
        });
    }

    connect(orteingabe, &QComboBox::activated, this, &CityListEditor::entryPicked);
    connect(orteingabe, &QComboBox::editTextChanged, neuort, &QLabel::setText);

    connect(fromDatabase, &QPushButton::clicked, this, &CityListEditor::fromDatabaseClicked);
    connect(dazu, &QPushButton::clicked, this, &CityListEditor::addEntry);
    connect(change_entry, &QPushButton::clicked, this, &CityListEditor::changeEntry);
    connect(loesch, &QPushButton::clicked, this, &CityListEditor::deleteEntry);
    connect(cancel, &QPushButton::clicked, this, &CityListEditor::reject);
    // As F1 does in this window.
    connect(bn_Help, &QPushButton::clicked, this,
            [this] { program_.platform.openHelp(helppage::cityListEditor); });
}

void CityListEditor::updateBarLabels() {
    timediff->setText(QString::number(VScroll1->value()));
    minuten->setText(QString::number(VScroll2->value()));
    startmon->setText(textAt(kMonthTexts, smon->value()));
    endmon->setText(textAt(kMonthTexts, emon->value()));
    startday->setText(QString::number(sday->value()));
    endday->setText(QString::number(eday->value()));
    startweek->setText(textAt(kWeekTexts, sweek->value() - 1));
    endweek->setText(textAt(kWeekTexts, eweek->value() - 1));
    swmonlab->setText(textAt(kWeekMonthTexts, swmon->value()));
    ewmonlab->setText(textAt(kWeekMonthTexts, ewmon->value()));
    summerhour->setText(QString::number(shour->value()));
    summerminute->setText(QString::number(sminute->value()));
}

void CityListEditor::load() {
    cityListChanged = false;
    loadCityList(program_, list_, *orteingabe);
    const std::string zoneDir = systemZoneDir();
    databaseZones_ = zonesInNameOrder(zoneDir);
    approximate_.emplace(databaseZones_, yearOf(program_.systemTime()), databaseLawSource(zoneDir));
    // Without the database's tables there is nothing to add from it.
    fromDatabase->setEnabled(!databaseZones_.empty());
    dstNote->hide();
    showZoneOf(*zoneNote, nullptr);
    neuort->setText(orteingabe->currentText());
    showCount();
    selected_ = -1;
    picked_.reset();
}

int CityListEditor::selectedOption() const {
    for (int i = 0; i < kRuleOptionCount; ++i) {
        if (opt_stand[static_cast<std::size_t>(i)]->isChecked()) {
            return i;
        }
    }
    return 0;
}

void CityListEditor::hoursChanged(int hours) {
    timediff->setText(QString::number(hours));
    if (!opt_stand[0]->isChecked()) {
        shour->setValue(summerHourAfter(hours));
    }
}

void CityListEditor::minutesChanged(int minutes) {
    minuten->setText(QString::number(minutes));
    sminute->setValue(minutes);
}

void CityListEditor::weekBarChanged(bool startSide) {
    if (startSide) {
        startweek->setText(textAt(kWeekTexts, sweek->value() - 1));
        swmonlab->setText(textAt(kWeekMonthTexts, swmon->value()));
    } else {
        endweek->setText(textAt(kWeekTexts, eweek->value() - 1));
        ewmonlab->setText(textAt(kWeekMonthTexts, ewmon->value()));
    }
    RuleDates& dates = program_.ruleDates;
    weekRuleDates(dates,
                  weekRuleCode(swmon->value(), sweek->value(), ewmon->value(), eweek->value()));
    setDateBars(startSide, startSide ? dates.weekRuleStart : dates.weekRuleEnd);
}

void CityListEditor::setDateBars(bool startSide, SerialDate day) {
    if (!isShowableDay(day)) {
        return;
    }
    const CivilDateTime t = splitSerial(day);
    (startSide ? smon : emon)->setValue(t.month);
    (startSide ? sday : eday)->setValue(t.day);
}

void CityListEditor::setRuleLabels(bool dates, bool weeks) {
    for (QLabel* label :
         {startmon, startday, endmon, endday, summerhour, Label9, summerminute, minlab}) {
        label->setVisible(dates);
    }
    for (QLabel* label : {startweek, swmonlab, endweek, ewmonlab}) {
        label->setVisible(weeks);
    }
}

void CityListEditor::setStandardRule(SerialDate start, SerialDate end) {
    // The week bars show the weekends the rule keeps, where a weekend rule can say it; the date
    // bars then show the rule's own days (a November end, for one, has no place on the bars).
    const RuleDates& dates = program_.ruleDates;
    const std::optional<WeekPart> startPart = weekPartFor(dates, start);
    const std::optional<WeekPart> endPart = weekPartFor(dates, end);
    if (startPart) {
        sweek->setValue(startPart->week);
        swmon->setValue(startPart->month);
    }
    if (endPart) {
        eweek->setValue(endPart->week);
        ewmon->setValue(endPart->month);
    }
    setDateBars(true, start);
    setDateBars(false, end);
    setRuleLabels(true, true);
    startweek->setVisible(startPart.has_value());
    swmonlab->setVisible(startPart.has_value());
    endweek->setVisible(endPart.has_value());
    ewmonlab->setVisible(endPart.has_value());
}

void CityListEditor::optionClicked(int option) {
    for (int i = 0; i < kRuleOptionCount; ++i) {
        paintColors(*opt_stand[static_cast<std::size_t>(i)], kBlack,
                    i == option ? kYellow : kWhite);
    }
    const int h = VScroll1->value();
    const int m = VScroll2->value();
    const RuleDates& dates = program_.ruleDates;
    const bool datesOpen = option == kDstSpecialDates;
    const bool summerOpen = option == kDstSpecialDates || option == kWeekRuleOption;
    const bool weeksOpen = option == kWeekRuleOption;

    if (option == kDstNone || option == kDstSpecialDates) {
        smon->setValue(0);
        sday->setValue(1);
        emon->setValue(0);
        eday->setValue(1);
    }
    if (option == kDstNone) {
        shour->setValue(0);
        sminute->setValue(0);
    } else {
        shour->setValue(summerHourAfter(h));
        sminute->setValue(m);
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
        sweek->setValue(1);
        swmon->setValue(0);
        eweek->setValue(1);
        ewmon->setValue(0);
        weekBarChanged(true);
        weekBarChanged(false);
        setRuleLabels(true, true);
        break;
    }
    for (RaisingBar* bar : {smon, sday, emon, eday}) {
        bar->setEnabled(datesOpen);
    }
    for (RaisingBar* bar : {shour, sminute}) {
        bar->setEnabled(summerOpen);
    }
    for (RaisingBar* bar : {sweek, swmon, eweek, ewmon}) {
        bar->setEnabled(weeksOpen);
    }
}

void CityListEditor::selectOption(int option) {
    QRadioButton* button = opt_stand[static_cast<std::size_t>(option)];
    if (button->isChecked()) {
        optionClicked(option);
    } else {
        button->setChecked(true);
    }
}

void CityListEditor::entryPicked(int index) {
    neuort->setText(orteingabe->currentText());
    dstNote->hide();
    if (index < 0 || index >= static_cast<int>(list_.size())) {
        return;
    }
    selected_ = index;
    const CityRecord& city = list_[static_cast<std::size_t>(index)];
    const bool followsZone = showZoneOf(*zoneNote, &city) == ZoneFollowing::Zone;
    // A city that follows its zone shows the zone's times exactly; its rule only matters where
    // the zone is not known.
    dstNote->setText(followsZone ? QStringLiteral("rule approximate; times follow the zone")
                                 : QStringLiteral("summer time dates approximate"));
    paintText(*dstNote, followsZone ? kDarkBlue : kRed);
    dstNote->setVisible(approximate_ && approximate_->approximate(city));
    // Values of a hand-edited file beyond the bars are shown at the bar's end; the entry is
    // written only when the user changes it.
    const OffsetFigures offset = offsetFigures(city.standardOffset);
    VScroll1->setValue(clampFigure(offset.hours, kHourLow, kHourHigh));
    VScroll2->setValue(clampFigure(offset.minutes, kMinuteLow, kMinuteHigh));
    const int option = ruleOptionOf(city.dstRule);
    selectOption(option);

    const OffsetFigures summer = offsetFigures(city.summerOffset);
    if (option == kDstSpecialDates) {
        setDateBars(true, city.dstStart);
        setDateBars(false, city.dstEnd);
    } else if (option == kWeekRuleOption) {
        const WeekRuleParts parts = decodeWeekRule(city.dstRule);
        swmon->setValue(parts.startMonth);
        sweek->setValue(parts.startWeek);
        ewmon->setValue(parts.endMonth);
        eweek->setValue(parts.endWeek);
        // The code the bars hold, which for a code beyond the bars is the nearest they can show.
        RuleDates& dates = program_.ruleDates;
        weekRuleDates(dates,
                      weekRuleCode(swmon->value(), sweek->value(), ewmon->value(), eweek->value()));
        setDateBars(true, dates.weekRuleStart);
        setDateBars(false, dates.weekRuleEnd);
    }
    if (option == kDstSpecialDates || option == kWeekRuleOption) {
        shour->setValue(clampFigure(summer.hours, kHourLow, kHourHigh));
        sminute->setValue(clampFigure(summer.minutes, kMinuteLow, kMinuteHigh));
    }
    picked_ = entryUnderEdit(editorValues(), yearOf(program_.systemTime())).record;
}

void CityListEditor::done(int result) {
    program_.platform.setBusyCursor(true);
    list_.clear();
    program_.platform.setBusyCursor(false);
    QDialog::done(result);
}

CityListEditor* openListEditor(Program& program, QWidget* parent, std::function<void(bool)> done) {
    auto* editor = new CityListEditor(program, parent);
    editor->load();
    QObject::connect(editor, &QDialog::finished, editor, [editor, done = std::move(done)] {
        const bool changed = editor->cityListChanged;
        editor->deleteLater();
        done(changed);
    });
    editor->show();
    return editor;
}

} // namespace orvant
