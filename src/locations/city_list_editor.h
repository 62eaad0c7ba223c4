#pragma once
// The city list editor: three numbered steps (the location, its time difference to GMT, its
// summer-time rule with the dates and summer offset the rule needs) and the Add, Change and
// Delete commands, each of which rewrites the city list file at once; a city of the zone
// database can be added by its name, following its zone.

#include "locations/approximate_cities.h"
#include "locations/city_entry.h"
#include "locations/city_list.h"
#include "locations/zone_world.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvant {

class Program;
class RaisingBar;

class CityListEditor : public QDialog {
    Q_OBJECT
public:
    CityListEditor(Program& program, QWidget* parent);

    // Raised by every command that rewrote the file.
    bool cityListChanged = false;

    // Loads the list (asking about a missing or damaged file); no entry is selected.
    void load();
    const CityList& cityList() const { return list_; }
    // The entry picked last, or -1.
    int selectedEntry() const { return selected_; }
    // The selected rule option, 0..5.
    int selectedOption() const;

protected:
    // Done, Escape or the window's close: the list is released.
    void done(int result) override;

private:
    // city_list_editor_layout.cpp
    void buildControls();
    void buildRuleControls();
    void layOut();
    // city_list_editor.cpp
    void connectBehaviour();
    void hoursChanged(int hours);
    void minutesChanged(int minutes);
    void weekBarChanged(bool startSide);
    void updateBarLabels();
    void optionClicked(int option);
    void selectOption(int option);
    void setStandardRule(SerialDate start, SerialDate end);
    void setDateBars(bool startSide, SerialDate day);
    void setRuleLabels(bool dates, bool weeks);
    void entryPicked(int index);
    // city_list_editor_commands.cpp
    EditorValues editorValues() const;
    bool confirm(const QString& firstLine, const QString& title, bool withRule);
    bool ask(const QString& text, const QString& title);
    bool specialDatesAccepted(EntryProblem problem);
    bool commit(CityList changed);
    void showCount();
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void fromDatabaseClicked();
    bool addFromDatabase(const NamedZone& chosen);
    bool refusedAsFull();

    Program& program_;
    CityList list_;
    int selected_ = -1;
    // The entry the controls made when it was picked: a Change that makes the same keeps its
    // zone, any other makes it hand-made.
    std::optional<CityRecord> picked_;
    // Read from the zone database at each opening, in name order.
    std::vector<NamedZone> databaseZones_;
    std::optional<ApproximateCities> approximate_;

    QLabel* locationStepCaption_ = nullptr;
    QLabel* entriesCaption_ = nullptr;
    QLabel* entryCount_ = nullptr;
    QComboBox* cityChooser_ = nullptr;
    // Opens the zone database's cities to add one that follows its zone.
    QPushButton* fromDatabaseButton_ = nullptr;
    // What the picked city follows: its zone, or its rule.
    QLabel* zoneNote_ = nullptr;
    QLabel* offsetStepCaption_ = nullptr;
    QLabel* offsetStepTo_ = nullptr;
    // The location the time difference is for, as typed or picked.
    QLabel* locationName_ = nullptr;
    QLabel* offsetCaption_ = nullptr;
    QLabel* offsetHours_ = nullptr;
    QLabel* offsetHoursCaption_ = nullptr;
    RaisingBar* offsetHoursBar_ = nullptr;
    QLabel* offsetMinutes_ = nullptr;
    QLabel* offsetMinutesCaption_ = nullptr;
    RaisingBar* offsetMinutesBar_ = nullptr;
    QLabel* summerStepCaption_ = nullptr;
    std::array<QRadioButton*, kRuleOptionCount> ruleOptions_{};
    QLabel* summerStartCaption_ = nullptr;
    QLabel* startMonth_ = nullptr;
    RaisingBar* startMonthBar_ = nullptr;
    QLabel* startDay_ = nullptr;
    RaisingBar* startDayBar_ = nullptr;
    QLabel* startWeek_ = nullptr;
    RaisingBar* startWeekBar_ = nullptr;
    QLabel* startWeekMonth_ = nullptr;
    RaisingBar* startWeekMonthBar_ = nullptr;
    QLabel* summerEndCaption_ = nullptr;
    QLabel* endMonth_ = nullptr;
    RaisingBar* endMonthBar_ = nullptr;
    QLabel* endDay_ = nullptr;
    RaisingBar* endDayBar_ = nullptr;
    QLabel* endWeek_ = nullptr;
    RaisingBar* endWeekBar_ = nullptr;
    QLabel* endWeekMonth_ = nullptr;
    RaisingBar* endWeekMonthBar_ = nullptr;
    QLabel* summerOffsetCaption_ = nullptr;
    QLabel* summerHours_ = nullptr;
    RaisingBar* summerHoursBar_ = nullptr;
    QLabel* summerHoursCaption_ = nullptr;
    QLabel* summerMinutes_ = nullptr;
    RaisingBar* summerMinutesBar_ = nullptr;
    QLabel* summerMinutesCaption_ = nullptr;
    // Shown while a city is picked whose rule only approximates its zone's summer time dates:
    // "summer time dates approximate", or for a city that follows the zone, which its times do
    // exactly, that only the rule approximates.
    QLabel* approximateNote_ = nullptr;
    QFrame* ruleFrame_ = nullptr;
    std::array<QFrame*, 5> ruleLines_{}; // the lines dividing the rule frame
    QPushButton* addButton_ = nullptr;
    QPushButton* changeButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

// Opens the editor modally over `parent` and returns at once; `done` runs after it has closed,
// telling whether the city list file was changed. The editor deletes itself afterwards.
CityListEditor* openListEditor(Program& program, QWidget* parent, std::function<void(bool)> done);

} // namespace orvant
