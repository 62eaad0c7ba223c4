#pragma once
// The save-setup dialog: a summary of the present setup, and Save, Quit (only when quitting)
// and Cancel.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace orvant {

class Program;

// The button that closed the dialog.
enum SaveAnswer : std::int16_t { kSaveYes = 1, kSaveQuit = 2, kSaveCancel = 3 };

class SaveSetupDialog : public QDialog {
    Q_OBJECT
public:
    SaveSetupDialog(Program& program, QWidget* parent);

    // Caption, buttons and summary for how the dialog was opened (Program::askingToSaveOnQuit).
    void load();
    // Escape and the window manager's close count as Cancel.
    void reject() override;

private:
    void build();
    void answer(SaveAnswer answer);

    // The summary's values, each beside its caption.
    QLabel* localZoneValue = nullptr;
    QLabel* taskbarTimeValue = nullptr;
    QLabel* hourModeValue = nullptr;
    QLabel* showIntervalValue = nullptr;
    QLabel* intervalSoundValue = nullptr;
    QLabel* alarmSoundValue = nullptr;
    QLabel* alarmOnTopValue = nullptr;
    QLabel* savePositionsValue = nullptr;
    QLabel* autoChangeValue = nullptr;
    QLabel* localDstValue = nullptr;
    QLabel* userProgramValue = nullptr;
    // Shown while the main window's new colours are not saved yet.
    QLabel* newColorsNotice = nullptr;
    QPushButton* saveButton = nullptr;
    // Only when quitting: ends without saving.
    QPushButton* quitButton = nullptr;
    QPushButton* cancelButton = nullptr;

    Program& program_;
};

// Opens the dialog for program.askingToSaveOnQuit, above all windows and modal, and calls `done`
// with the answer once it has closed. While one is open, another request
// brings that one forward and returns it.
SaveSetupDialog* openSaveDialog(Program& program, std::function<void(SaveAnswer)> done);

} // namespace orvant
