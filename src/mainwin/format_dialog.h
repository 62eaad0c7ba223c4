#pragma once
// "Time and Date Format": time and date formats and fonts of the main window and of the
// separate clocks, the 12/24-hour clock and the seconds of the local/GMT displays. Every choice
// is stored and shown at once; the window is modeless and stays on top.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QRadioButton;
class QTabWidget;

namespace orvant {

class Program;

namespace Ui {
class FormatDialog;
}

class FormatDialog : public QDialog {
    Q_OBJECT
public:
    FormatDialog(Program& program, QWidget* parent);
    ~FormatDialog() override;

    // Sets the controls from the settings, centres the window and shows it on top.
    void load();
    // Every way of closing (Done, Escape, the close box) ends as Done does.
    void done(int result) override;

private:
    // The buttons of one tab's three groups, each in the order of its setting's values.
    struct FormatChoices {
        std::array<QRadioButton*, 4> time{};
        std::array<QRadioButton*, 3> date{};
        std::array<QRadioButton*, 2> font{}; // normal, bold
    };

    void showChoices(const FormatChoices& choices, int time, int date, int bold);
    void connectChoices(const FormatChoices& choices, std::int16_t& time, std::int16_t& date,
                        std::int16_t& bold);
    void connectControls();
    // Stores one setting; when it changed, the setup counts as changed and every time is drawn
    // again in the new formats.
    void store(std::int16_t& setting, int value);

    // The controls, as format_dialog.ui describes them.
    std::unique_ptr<Ui::FormatDialog> ui_;
    QTabWidget* tabs_ = nullptr;
    FormatChoices mainChoices_;  // "Main Clocks"
    FormatChoices clockChoices_; // "Separate Clocks"
    QCheckBox* mainSecondsBox_ = nullptr;
    QCheckBox* localClockSecondsBox_ = nullptr;
    QRadioButton* hours24Button_ = nullptr;
    QRadioButton* hours12Button_ = nullptr;
    Program& program_;
};

// "Time Format": opens the dialog, or brings it forward when it is open.
void openTimeFormat(Program& program);

} // namespace orvant
