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

    QLabel* Label3 = nullptr;
    QComboBox* orteingabe = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* timediff = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* minuten = nullptr;
    QLabel* label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* startmon = nullptr;
    QLabel* startday = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* endmon = nullptr;
    QLabel* endday = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* summerhour = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* summerminute = nullptr;
    QLabel* Label16 = nullptr;
    // What the selected city's times follow: its zone, or its rule.
    QLabel* zoneNote = nullptr;
    QPushButton* openlistedit = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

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
};

using LocationChosen = std::function<void(const std::optional<ChosenLocation>&)>;

// Opens the location setup modally over `parent` and returns at once; the tick goes on. `done`
// runs after the dialog has closed, with the location chosen by OK or none after Cancel. The
// dialog deletes itself afterwards.
LocationSetupDialog* openLocationSetup(Program& program, QWidget* parent, LocationChosen done);

} // namespace orvant
