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

    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* anzahl = nullptr;
    QComboBox* orteingabe = nullptr;
    // Opens the zone database's cities to add one that follows its zone.
    QPushButton* fromDatabase = nullptr;
    // What the picked city follows: its zone, or its rule.
    QLabel* zoneNote = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* neuort = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* timediff = nullptr;
    QLabel* Label2 = nullptr;
    RaisingBar* VScroll1 = nullptr;
    QLabel* minuten = nullptr;
    QLabel* label7 = nullptr;
    RaisingBar* VScroll2 = nullptr;
    QLabel* Label12 = nullptr;
    std::array<QRadioButton*, kRuleOptionCount> opt_stand{};
    QLabel* Label1 = nullptr;
    QLabel* startmon = nullptr;
    RaisingBar* smon = nullptr;
    QLabel* startday = nullptr;
    RaisingBar* sday = nullptr;
    QLabel* startweek = nullptr;
    RaisingBar* sweek = nullptr;
    QLabel* swmonlab = nullptr;
    RaisingBar* swmon = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* endmon = nullptr;
    RaisingBar* emon = nullptr;
    QLabel* endday = nullptr;
    RaisingBar* eday = nullptr;
    QLabel* endweek = nullptr;
    RaisingBar* eweek = nullptr;
    QLabel* ewmonlab = nullptr;
    RaisingBar* ewmon = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* summerhour = nullptr;
    RaisingBar* shour = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* summerminute = nullptr;
    RaisingBar* sminute = nullptr;
    QLabel* minlab = nullptr;
    // Shown while a city is picked whose rule only approximates its zone's summer time dates:
    // "summer time dates approximate", or for a city that follows the zone, which its times do
    // exactly, that only the rule approximates.
    QLabel* dstNote = nullptr;
    QFrame* Shape1 = nullptr;
    std::array<QFrame*, 5> Line{}; // Line1 .. Line5
    QPushButton* dazu = nullptr;
    QPushButton* change_entry = nullptr;
    QPushButton* loesch = nullptr;
    QPushButton* bn_Help = nullptr;
    QPushButton* cancel = nullptr;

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
    // listedit_build.cpp
    void buildControls();
    void buildRuleControls();
    void layOut();
    // listedit.cpp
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
    // listedit_commands.cpp
    EditorValues editorValues() const;
    bool confirm(const std::string& firstLine, const QString& title, bool withRule);
    bool ask(const std::string& text, const QString& title);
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
};

// Opens the editor modally over `parent` and returns at once; `done` runs after it has closed,
// telling whether the city list file was changed. The editor deletes itself afterwards.
CityListEditor* openListEditor(Program& program, QWidget* parent, std::function<void(bool)> done);

} // namespace orvant
