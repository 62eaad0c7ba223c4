#pragma once
// The save-setup dialog: a summary of the present setup, and Save, Quit (only when quitting)
// and Cancel.

#include <QDialog>
#include <functional>
#include <memory>

namespace orvant {

class Program;

namespace Ui {
class SaveSetupDialog;
}

// The button that closed the dialog.
enum SaveAnswer : std::int16_t { kSaveYes = 1, kSaveQuit = 2, kSaveCancel = 3 };

class SaveSetupDialog : public QDialog {
    Q_OBJECT
public:
    SaveSetupDialog(Program& program, QWidget* parent);
    ~SaveSetupDialog() override;

    // Caption, buttons and summary for how the dialog was opened (Program::askingToSaveOnQuit).
    void load();
    // Escape and the window manager's close count as Cancel.
    void reject() override;

private:
    void answer(SaveAnswer answer);

    // The controls, as save_setup_dialog.ui describes them.
    std::unique_ptr<Ui::SaveSetupDialog> ui_;
    Program& program_;
};

// Opens the dialog for program.askingToSaveOnQuit, above all windows and modal, and calls `done`
// with the answer once it has closed. While one is open, another request
// brings that one forward and returns it.
SaveSetupDialog* openSaveDialog(Program& program, std::function<void(SaveAnswer)> done);

} // namespace orvant
