// The editor's commands: Add, Change and Delete, and adding a city of the zone database. Each
// asks first, then rewrites the whole city list file with the zones beside it; the list in
// memory changes only once the files have been written.

#include "locations/change_confirmation.h"
#include "locations/city_list_editor.h"
#include "locations/city_list_file.h"
#include "locations/city_zones_file.h"
#include "locations/offset_figures.h"
#include "locations/raising_bar.h"
#include "locations/zone_label.h"
#include "locations/zone_picker.h"
#include "platform/busy_pointer.h"
#include "program/program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace orvant {

namespace {

QString editorTitle() {
    return QCoreApplication::translate("orvant::CityListEditor", "Listeditor");
}

void tell(Program& p, const QString& text, MessageIcon icon,
          const QString& title = QStringLiteral("ORVANT")) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    p.platform.messageBox(request);
}

} // namespace

// Gathers what the controls show into one plain value, so that entryUnderEdit can work without the
// widgets. The name is the chooser's edit text and not the selected item, so a name typed but
// never picked counts too.
EditorValues CityListEditor::editorValues() const {
    EditorValues v;
    v.name = cityChooser_->currentText().toStdString();
    v.hours = offsetHoursBar_->value();
    v.minutes = offsetMinutesBar_->value();
    v.option = selectedOption();
    v.week = {startWeekMonthBar_->value(), startWeekBar_->value(), endWeekMonthBar_->value(),
              endWeekBar_->value()};
    v.startMonth = startMonthBar_->value();
    v.startDay = startDayBar_->value();
    v.endMonth = endMonthBar_->value();
    v.endDay = endDayBar_->value();
    v.summerHours = summerHoursBar_->value();
    v.summerMinutes = summerMinutesBar_->value();
    return v;
}

// The offset in the question is read from the bars. Without withRule the rule stays empty and the
// question is built without one, as deleteEntry asks for it.
bool CityListEditor::confirm(const QString& firstLine, const QString& title, bool withRule) {
    std::optional<int> rule;
    if (withRule) {
        rule = selectedOption();
    }
    return ask(
        changeConfirmation(firstLine, offsetHoursBar_->value(), offsetMinutesBar_->value(), rule),
        title);
}

// Only Ok counts as consent; whatever other answer the message box gives makes the caller leave
// list and files alone.
bool CityListEditor::ask(const QString& text, const QString& title) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return program_.platform.messageBox(request) == MessageAnswer::Ok;
}

// Returns true if the command may go on. For a problem it tells the user first, so the caller just
// returns.
bool CityListEditor::specialDatesAccepted(EntryProblem problem) {
    switch (problem) {
    case EntryProblem::InvalidMonth:
        tell(program_, tr("Invalid Month for DST !  Check Settings !"), MessageIcon::Exclamation,
             editorTitle());
        return false;
    case EntryProblem::InvalidDate:
        tell(program_, tr("Invalid Date !  Check Day Settings !"), MessageIcon::Exclamation,
             editorTitle());
        return false;
    case EntryProblem::None:
        break;
    }
    return true;
}

// The last step of adding and changing. It works on the caller's copy, so a failed write leaves
// the list, the chooser and the picked city as they were. It does not touch selected_: a caller
// that gets true must clear it, because the old index no longer fits the new order.
bool CityListEditor::commit(CityList changed) {
    if (!saveCityList(program_, changed)) {
        return false;
    }
    // Compares the old list with the new one, so it has to run before the move on the next line
    // empties `changed`.
    updateChooser(*cityChooser_, list_, changed);
    list_ = std::move(changed);
    cityListChanged = true;
    // The chooser's text has just been cleared with its signals blocked, so the label is brought
    // in line by hand.
    locationName_->setText(cityChooser_->currentText());
    showZoneOf(*zoneNote_, nullptr);
    picked_.reset();
    showCount();
    return true;
}

void CityListEditor::showCount() {
    entryCount_->setText(QString::number(list_.size()));
}

// Turns the user away once the list holds kMaxCityCount entries; with one fewer, a last entry
// still gets in. Callers ask this before the confirmation, so nobody confirms an entry that cannot
// be added.
bool CityListEditor::refusedAsFull() {
    if (list_.size() < kMaxCityCount) {
        return false;
    }
    tell(program_,
         tr("The city list is full: it holds %1 entries, the most it can hold."
            "\r\n\r\nDelete an entry before adding a new one.")
             .arg(kMaxCityCount),
         MessageIcon::Exclamation);
    return true;
}

// The checks run in order: a name, room in the list, the user's Ok, valid special dates. Each one
// that fails returns before anything is copied or written.
void CityListEditor::addEntry() {
    const int year = yearOf(program_.systemTime());
    const EntryUnderEdit entry = entryUnderEdit(editorValues(), year);
    if (entry.record.name.empty()) {
        tell(program_, tr("Insert new Location"), MessageIcon::Exclamation);
        return;
    }
    if (refusedAsFull()) {
        return;
    }
    if (!confirm(tr("New Location : %1").arg(QString::fromStdString(entry.record.name)),
                 tr("Add new entry to Data File"), true)) {
        return;
    }
    // Made after the question has been answered and kept until the method returns, so it spans the
    // date check and the writing.
    const BusyPointer busy(program_.platform);
    if (!specialDatesAccepted(entry.problem)) {
        return;
    }
    CityList changed = list_;
    insertKeepingZones(changed, entry.record);
    if (commit(std::move(changed))) {
        // The insertion may have shifted the entries and the chooser has nothing selected now.
        // After a failed write the old index still fits the old list, so it stays.
        selected_ = -1;
    }
}

// selected_ says which entry is replaced and the text gives its name, so a city can be renamed
// here. One entry goes out and one comes in, which is why a full list needs no check.
void CityListEditor::changeEntry() {
    const int year = yearOf(program_.systemTime());
    const EntryUnderEdit entry = entryUnderEdit(editorValues(), year);
    if (entry.record.name.empty() || selected_ < 0 || selected_ >= static_cast<int>(list_.size())) {
        tell(program_, tr("Select Location"), MessageIcon::Exclamation);
        return;
    }
    if (!confirm(tr("Location : %1").arg(QString::fromStdString(entry.record.name)),
                 tr("Save changes to Data File"), true)) {
        return;
    }
    const BusyPointer busy(program_.platform);
    if (!specialDatesAccepted(entry.problem)) {
        return;
    }
    // Only what the pick showed, unchanged, keeps following the zone; a city the user has
    // given another name, offset or rule is hand-made.
    CityRecord changedCity = entry.record;
    // A reference into list_, valid because list_ is not replaced before commit, after the last
    // use of `before`.
    const CityRecord& before = list_[static_cast<std::size_t>(selected_)];
    if (picked_ && changedCity == *picked_) {
        changedCity.zone = before.zone;
    }
    CityList changed = list_;
    // The old entry goes first: an insertion ahead of it would move it away from selected_, and
    // the wrong city would be erased.
    changed.erase(changed.begin() + selected_);
    insertKeepingZones(changed, std::move(changedCity));
    if (commit(std::move(changed))) {
        selected_ = -1;
    }
}

// Does not go through commit, which would clear the chooser's text. selected_ keeps its number
// too: with ten entries and 4 selected, the former entry 5 is at 4 afterwards; with 9 selected,
// the index is past the end and the first check refuses the next deletion.
void CityListEditor::deleteEntry() {
    if (selected_ < 0 || selected_ >= static_cast<int>(list_.size()) ||
        cityChooser_->currentText().isEmpty()) {
        tell(program_, tr("Nothing to Delete !"), MessageIcon::Question, tr("Delete Entry"));
        return;
    }
    if (list_.size() == 1) {
        tell(program_, tr("Cannot delete last entry !"), MessageIcon::None);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(selected_);
    // The name comes from the list and not from the chooser, whose text may have been edited since
    // the pick.
    if (!confirm(tr("Delete Location : %1").arg(QString::fromStdString(list_[index].name)),
                 tr("Delete entry from Data File"), false)) {
        return;
    }
    CityList changed = list_;
    changed.erase(changed.begin() + selected_);
    if (!saveCityList(program_, changed)) {
        return;
    }
    list_ = std::move(changed);
    cityListChanged = true;
    // Only the name goes; the text typed or picked stays, and so does the selected place.
    const QString text = cityChooser_->currentText();
    {
        const QSignalBlocker quiet(cityChooser_);
        // Relies on the chooser's rows matching list_ one for one. Taking out a row and setting
        // the index to -1 both affect the text, so it was saved before and is put back last.
        cityChooser_->removeItem(selected_);
        cityChooser_->setCurrentIndex(-1);
        cityChooser_->setEditText(text);
    }
    showZoneOf(*zoneNote_, nullptr);
    picked_.reset();
    showCount();
}

void CityListEditor::fromDatabaseClicked() {
    openZonePicker(this, databaseZones_,
                   [this](const NamedZone& chosen) { return addFromDatabase(chosen); });
}

// Returns true only when the city has been written; a listed name, a full list, an unreadable
// zone, Cancel and a failed write all give false. It calls ask directly, since confirm would show
// the bars' figures instead of this city's.
bool CityListEditor::addFromDatabase(const NamedZone& chosen) {
    // The zones file finds a city's zone by its name, so a name is in the list once.
    const bool listed = std::any_of(list_.begin(), list_.end(), [&](const CityRecord& city) {
        return city.name == chosen.name;
    });
    if (listed) {
        tell(program_, tr("%1 is in the list already.").arg(QString::fromStdString(chosen.name)),
             MessageIcon::Exclamation, editorTitle());
        return false;
    }
    if (refusedAsFull()) {
        return false;
    }
    const std::string zoneDir = systemZoneDir();
    const std::optional<RuleFit> fit =
        fitListedZone(chosen.listed, yearOf(program_.systemTime()), databaseLawSource(zoneDir));
    if (!fit) {
        tell(program_,
             tr("The zone %1 cannot be read.").arg(QString::fromStdString(chosen.listed.zone)),
             MessageIcon::Exclamation, editorTitle());
        return false;
    }
    // The city gets both a fitted rule, which "orvant.dat" can hold, and the zone's name, which
    // goes into the zones file.
    CityRecord city = cityRecordOf(chosen.name, *fit);
    city.zone = chosen.listed.zone;
    const OffsetFigures offset = offsetFigures(city.standardOffset);
    // Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside a
    // city's name is not taken for a place to fill.
    const QString question =
        tr("%1\r\n\r\nFollows the zone %2")
            .arg(changeConfirmation(tr("New Location : %1").arg(QString::fromStdString(city.name)),
                                    offset.hours, offset.minutes, ruleOptionOf(city.dstRule)),
                 QString::fromStdString(city.zone));
    if (!ask(question, tr("Add new entry to Data File"))) {
        return false;
    }
    const BusyPointer busy(program_.platform);
    CityList changed = list_;
    insertKeepingZones(changed, std::move(city));
    if (!commit(std::move(changed))) {
        return false;
    }
    selected_ = -1;
    return true;
}

} // namespace orvant
