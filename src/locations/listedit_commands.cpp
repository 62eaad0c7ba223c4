// The editor's commands: Add, Change and Delete. Each asks first, then rewrites the whole city
// list file; the list in memory changes only once the file has been written.

#include "locations/city_list_file.h"
#include "locations/listedit.h"
#include "locations/name_order.h"
#include "locations/raising_bar.h"
#include "platform/busy_pointer.h"
#include "program/program.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace orvant {

namespace {

const QString kEditorTitle = QStringLiteral("Listeditor");

void tell(Program& p, const QString& text, MessageIcon icon,
          const QString& title = QStringLiteral("ORVANT")) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    p.platform.messageBox(request);
}

} // namespace

// Takes one snapshot of the controls without checking it; entryUnderEdit makes the record from it
// and reports bad dates.
EditorValues ListEdit::editorValues() const {
    EditorValues v;
    v.name = orteingabe->currentText().toStdString();
    v.hours = VScroll1->value();
    v.minutes = VScroll2->value();
    v.option = selectedOption();
    v.week = {swmon->value(), sweek->value(), ewmon->value(), eweek->value()};
    v.startMonth = smon->value();
    v.startDay = sday->value();
    v.endMonth = emon->value();
    v.endDay = eday->value();
    v.summerHours = shour->value();
    v.summerMinutes = sminute->value();
    return v;
}

// Asks with the offset now on the scroll bars and, if wanted, the text of the selected rule. Only
// OK gives true.
bool ListEdit::confirm(const std::string& firstLine, const QString& title, bool withRule) {
    MessageRequest request;
    std::optional<std::string_view> rule;
    if (withRule) {
        rule = ruleText(selectedOption());
    }
    request.text = QString::fromStdString(
        confirmationText(firstLine, VScroll1->value(), VScroll2->value(), rule));
    request.title = title;
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return program_.platform.messageBox(request) == MessageAnswer::Ok;
}

// Tells the user about a bad month or day and gives false, so that the caller stops before the
// list is touched.
bool ListEdit::specialDatesAccepted(EntryProblem problem) {
    switch (problem) {
    case EntryProblem::InvalidMonth:
        tell(program_, QStringLiteral("Invalid Month for DST !  Check Settings !"),
             MessageIcon::Exclamation, kEditorTitle);
        return false;
    case EntryProblem::InvalidDate:
        tell(program_, QStringLiteral("Invalid Date !  Check Day Settings !"),
             MessageIcon::Exclamation, kEditorTitle);
        return false;
    case EntryProblem::None:
        break;
    }
    return true;
}

// The shared end of Add and Change. The file is written first: if that fails, list_, the chooser
// and the caller's selection stay as they were. On success the chooser is refilled, because the
// new entry may stand anywhere in the order.
bool ListEdit::commit(CityList changed) {
    if (!saveCityList(program_, changed)) {
        return false;
    }
    list_ = std::move(changed);
    cityListChanged = true;
    fillChooser(*orteingabe, list_);
    // Read after the refill, so the label shows the text the chooser ends up with.
    neuort->setText(orteingabe->currentText());
    showCount();
    return true;
}

void ListEdit::showCount() {
    anzahl->setText(QString::number(list_.size()));
}

// Adds the values on show as a new entry. The name and the room in the list are checked before the
// question, the special dates after it; a failure at any of these leaves list and file alone.
void ListEdit::addEntry() {
    const int year = yearOf(program_.systemTime());
    const EntryUnderEdit entry = entryUnderEdit(editorValues(), year);
    if (entry.record.name.empty()) {
        tell(program_, QStringLiteral("Insert new Location"), MessageIcon::Exclamation);
        return;
    }
    if (list_.size() >= kMaxCityCount) {
        tell(program_,
             QStringLiteral("The city list is full: it holds %1 entries, the most it can hold."
                            "\r\n\r\nDelete an entry before adding a new one.")
                 .arg(kMaxCityCount),
             MessageIcon::Exclamation);
        return;
    }
    if (!confirm("New Location : " + entry.record.name,
                 QStringLiteral("Add new entry to Data File"), true)) {
        return;
    }
    const BusyPointer busy(program_.platform);
    if (!specialDatesAccepted(entry.problem)) {
        return;
    }
    // The work is done on a copy, so a failed save leaves list_ untouched.
    CityList changed = list_;
    insertInNameOrder(changed, entry.record);
    if (commit(std::move(changed))) {
        // An insertion shifts the entries behind it: with place 5 selected and a new city put in
        // at 3, the old one moves to 6. The selection is therefore dropped.
        selected_ = -1;
    }
}

// Replaces the selected entry by the values on show. It needs a selected place as well as a name,
// since typed text alone does not say which entry to replace.
void ListEdit::changeEntry() {
    const int year = yearOf(program_.systemTime());
    const EntryUnderEdit entry = entryUnderEdit(editorValues(), year);
    if (entry.record.name.empty() || selected_ < 0 || selected_ >= static_cast<int>(list_.size())) {
        tell(program_, QStringLiteral("Select Location"), MessageIcon::Exclamation);
        return;
    }
    if (!confirm("Location : " + entry.record.name, QStringLiteral("Save changes to Data File"),
                 true)) {
        return;
    }
    const BusyPointer busy(program_.platform);
    if (!specialDatesAccepted(entry.problem)) {
        return;
    }
    CityList changed = list_;
    // The old entry is taken out and the new one inserted by name, because a changed name can
    // belong elsewhere in the order.
    changed.erase(changed.begin() + selected_);
    insertInNameOrder(changed, entry.record);
    if (commit(std::move(changed))) {
        selected_ = -1;
    }
}

// Removes the selected entry. It saves by itself instead of through commit, so the chooser loses
// one item rather than being filled anew.
void ListEdit::deleteEntry() {
    if (selected_ < 0 || selected_ >= static_cast<int>(list_.size()) ||
        orteingabe->currentText().isEmpty()) {
        tell(program_, QStringLiteral("Nothing to Delete !"), MessageIcon::Question,
             QStringLiteral("Delete Entry"));
        return;
    }
    if (list_.size() == 1) {
        tell(program_, QStringLiteral("Cannot delete last entry !"), MessageIcon::None);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(selected_);
    // The question names the stored entry, which can differ from the text typed in the chooser.
    if (!confirm("Delete Location : " + list_[index].name,
                 QStringLiteral("Delete entry from Data File"), false)) {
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
    const QString text = orteingabe->currentText();
    {
        // Removing an item and setting the index to -1 can both alter the edit text and send
        // signals, so the text is put back afterwards and the signals are held back meanwhile.
        const QSignalBlocker quiet(orteingabe);
        // Removal by place relies on the chooser holding its items in the order of list_.
        orteingabe->removeItem(selected_);
        orteingabe->setCurrentIndex(-1);
        orteingabe->setEditText(text);
    }
    showCount();
}

} // namespace orvant
