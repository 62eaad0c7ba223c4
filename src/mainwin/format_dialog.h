#pragma once
// "Time and Date Format": time and date formats and fonts of the main window and of the
// separate clocks, the 12/24-hour clock and the seconds of the local/GMT displays. Every choice
// is stored and shown at once; the window is modeless and stays on top.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orvant {

class Program;

class FormatDialog : public QDialog {
    Q_OBJECT
public:
    FormatDialog(Program& program, QWidget* parent);

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* opt_t0 = nullptr;
    QRadioButton* opt_t1 = nullptr;
    QRadioButton* opt_t2 = nullptr;
    QRadioButton* opt_t3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* opt_d0 = nullptr;
    QRadioButton* opt_d = nullptr;
    QRadioButton* opt_d_no = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* opt_fm0 = nullptr;
    QRadioButton* opt_fm1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* opt_ts0 = nullptr;
    QRadioButton* opt_ts1 = nullptr;
    QRadioButton* opt_ts2 = nullptr;
    QRadioButton* opt_ts3 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* opt_ds0 = nullptr;
    QRadioButton* opt_ds = nullptr;
    QRadioButton* opt_ds_no = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* opt_fs0 = nullptr;
    QRadioButton* opt_fs1 = nullptr;
    QCheckBox* chk_sec1 = nullptr;
    QCheckBox* chk_sec_loc = nullptr;
    QGroupBox* Frame7 = nullptr;
    QRadioButton* opt_24 = nullptr;
    QRadioButton* opt_12 = nullptr;
    QPushButton* ok_bn = nullptr;

    // Sets the controls from the settings, centres the window and shows it on top.
    void load();
    void clickDone();
    // Every way of closing (Done, Escape, the close box) ends as Done does.
    void done(int result) override;

private:
    QWidget* buildMainTab();
    QWidget* buildClocksTab();
    QWidget* buildGeneralTab();
    void connectControls();
    // Stores one setting; when it changed, the setup counts as changed and every time is drawn
    // again in the new formats.
    void store(std::int16_t& setting, int value);

    Program& program_;
};

// "Time Format": opens the dialog, or brings it forward when it is open.
void openTimeFormat(Program& program);

} // namespace orvant
