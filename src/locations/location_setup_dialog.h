#pragma once
// The location setup dialog: the user picks a city of the list, reads its offset, this year's
// summer-time window and summer offset, and hands it to a row or clock with OK. Its button
// opens the city list editor.

#include "locations/city_list.h"
#include "locations/location_choice.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvant {

class Program;

class LocationSetupDialog : public QDialog {
    Q_OBJECT
public:
    LocationSetupDialog(Program& program, QWidget* parent);

    // Read by the caller once the dialog has closed.
    bool locationChosen = false;
    ChosenLocation chosenLocation;

    // Loads the list (asking about a missing or damaged file) and shows its first entry.
    void load();
    const CityList& cityList() const { return list_; }
    // The entry picked last, or -1.
    int selectedEntry() const { return selected_; }

protected:
    // Every way of closing: the list is released and the main window redoes its minute work.
    void done(int result) override;

private:
    void buildControls();
    void layOut();
    void showSelection(int index);
    void okClicked();
    void cancelClicked();
    void editorClicked();
    void editorClosed(bool cityListChanged);

    Program& program_;
    CityList list_;
    int selected_ = -1;

    QLabel* selectCaption_ = nullptr;
    QComboBox* cityChooser_ = nullptr;
    QLabel* offsetCaption_ = nullptr;
    QLabel* offsetHours_ = nullptr;
    QLabel* offsetHoursCaption_ = nullptr;
    // The minutes of an offset and their caption are shown only when they are not 0.
    QLabel* offsetMinutes_ = nullptr;
    QLabel* offsetMinutesCaption_ = nullptr;
    QLabel* summerStartCaption_ = nullptr;
    QLabel* summerStartMonth_ = nullptr;
    QLabel* summerStartDay_ = nullptr;
    QLabel* summerEndCaption_ = nullptr;
    QLabel* summerEndMonth_ = nullptr;
    QLabel* summerEndDay_ = nullptr;
    QLabel* summerOffsetCaption_ = nullptr;
    QLabel* summerOffsetHours_ = nullptr;
    QLabel* summerHoursCaption_ = nullptr;
    QLabel* summerOffsetMinutes_ = nullptr;
    QLabel* summerMinutesCaption_ = nullptr;
    // What the selected city's times follow: its zone, or its rule.
    QLabel* zoneNote_ = nullptr;
    QPushButton* editorButton_ = nullptr;
    QLabel* okCaption_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

using LocationChosen = std::function<void(const std::optional<ChosenLocation>&)>;

// Opens the location setup modally over `parent` and returns at once; the tick goes on. `done`
// runs after the dialog has closed, with the location chosen by OK or none after Cancel. The
// dialog deletes itself afterwards.
LocationSetupDialog* openLocationSetup(Program& program, QWidget* parent, LocationChosen done);

} // namespace orvant
