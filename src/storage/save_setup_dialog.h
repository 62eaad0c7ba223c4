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

    QLabel* Label1 = nullptr;
    QLabel* LocalTZ = nullptr;
    QLabel* icondisplay = nullptr;
    QLabel* Timedisplay = nullptr;
    QLabel* showint = nullptr;
    QLabel* isound = nullptr;
    QLabel* asound = nullptr;
    QLabel* lb_top = nullptr;
    QLabel* spos = nullptr;
    QLabel* auto_change = nullptr;
    QLabel* local_dst = nullptr;
    QLabel* lb_cal = nullptr;
    QLabel* newcol = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* saveyes = nullptr;
    QPushButton* saveno = nullptr;
    QPushButton* cancel = nullptr;

    // Caption, buttons and summary for how the dialog was opened (quitMode).
    void load();
    // Escape and the window manager's close count as Cancel.
    void reject() override;

private:
    void build();
    void answer(SaveAnswer answer);

    Program& program_;
};

// Opens the dialog for program.quitMode, above all windows and modal, and calls `done` with the
// answer (also in program.saveAnswer) once it has closed. While one is open, another request
// brings that one forward and returns it.
SaveSetupDialog* openSaveDialog(Program& program, std::function<void(SaveAnswer)> done);

} // namespace orvant
