/*
 * Lets the user choose time and date formats, bold text, hour mode and seconds, each choice taking
 * effect at once. openTimeFormat raises a dialog already open or makes one and calls load, which
 * first sets the controls from the setup and then connects them. From then on a toggle goes
 * through store, which writes the setting, rebuilds the patterns and redraws the main times; done
 * makes the clocks refresh once more on closing.
 */
#include "mainwin/format_dialog.h"

#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "ui_format_dialog.h"
#include "widgets/help_key.h"
#include "widgets/typeface.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <type_traits>

namespace orvant {

namespace {

// The button of a group that stands for `value`, the last one for values past the end.
template <std::size_t N> void select(const std::array<QRadioButton*, N>& buttons, int value) {
    // With three buttons, 5 selects the last and -1 the first, so a setting out of range still
    // leaves one button checked.
    buttons[static_cast<std::size_t>(std::clamp<int>(value, 0, int(N) - 1))]->setChecked(true);
}

} // namespace

FormatDialog::FormatDialog(Program& program, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FormatDialog>()), program_(program) {
    ui_->setupUi(this);
    addHelpKey(this, program_.platform, helppage::timeFormat);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(sansSerifFont(8.25, false));
    // The dialog deletes itself once closed, so it must be created with new, as openTimeFormat
    // does.
    setAttribute(Qt::WA_DeleteOnClose);

    const Ui::FormatDialog& ui = *ui_;
    tabs_ = ui.SSTab1;
    // A button's place in its list is the number its setting takes, both when shown and when
    // stored, so changing the order changes what the settings mean. In the font list 0 is normal
    // and 1 is bold.
    mainChoices_ = {{ui.opt_t0, ui.opt_t1, ui.opt_t2, ui.opt_t3},
                    {ui.opt_d0, ui.opt_d, ui.opt_d_no},
                    {ui.opt_fm0, ui.opt_fm1}};
    clockChoices_ = {{ui.opt_ts0, ui.opt_ts1, ui.opt_ts2, ui.opt_ts3},
                     {ui.opt_ds0, ui.opt_ds, ui.opt_ds_no},
                     {ui.opt_fs0, ui.opt_fs1}};
    mainSecondsBox_ = ui.chk_sec1;
    localClockSecondsBox_ = ui.chk_sec_loc;
    hours24Button_ = ui.opt_24;
    hours12Button_ = ui.opt_12;
    connect(ui.ok_bn, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here, where the generated Ui class is complete, as deleting it through the unique_ptr
// requires.
FormatDialog::~FormatDialog() = default;

void FormatDialog::load() {
    const Setup& s = program_.setup;
    localClockSecondsBox_->setChecked(s.localClockSeconds == 1);
    mainSecondsBox_->setChecked(s.mainLocalSeconds == 1);
    (s.hourMode == HourClock::TwentyFour ? hours24Button_ : hours12Button_)->setChecked(true);
    showChoices(mainChoices_, s.mainTimeFormat, s.mainDateFormat, s.mainBold);
    showChoices(clockChoices_, s.clockTimeFormat, s.clockDateFormat, s.clockBold);
    // Connected after the controls show the settings, so that opening changes nothing.
    connectControls();
    tabs_->setCurrentIndex(1);

    // The final size must be known before centring. The area's own left and top are added because
    // it need not start at 0: 1920 wide from 0, a dialog of 400 goes to 760.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    show();
    raise();
}

void FormatDialog::showChoices(const FormatChoices& choices, int time, int date, bool bold) {
    select(choices.time, time);
    select(choices.date, date);
    choices.font[bold ? 1 : 0]->setChecked(true);
}

// The connections keep references to `time`, `date` and `bold` after this returns, so these must
// be fields that outlive the dialog, as those of the program's setup, never locals.
void FormatDialog::connectChoices(const FormatChoices& choices, std::int16_t& time,
                                  std::int16_t& date, bool& bold) {
    const auto connectGroup = [this](const auto& buttons, auto& setting) {
        using Setting = std::remove_reference_t<decltype(setting)>;
        int value = 0;
        for (QRadioButton* button : buttons) {
            // `value` is captured by copy, so each button keeps its own number while the count
            // goes on.
            connect(button, &QRadioButton::toggled, this, [this, &setting, value](bool on) {
                // A change within a group toggles two buttons, one off and one on; only the one
                // going on may store its value.
                if (on) {
                    store(setting, static_cast<Setting>(value));
                }
            });
            ++value;
        }
    };
    connectGroup(choices.time, time);
    connectGroup(choices.date, date);
    connectGroup(choices.font, bold);
}

void FormatDialog::connectControls() {
    Setup& s = program_.setup;
    connectChoices(mainChoices_, s.mainTimeFormat, s.mainDateFormat, s.mainBold);
    connectChoices(clockChoices_, s.clockTimeFormat, s.clockDateFormat, s.clockBold);
    // One connection serves the pair: the 24-hour button going off means that 12 hours was chosen.
    connect(hours24Button_, &QRadioButton::toggled, this, [this, &s](bool on) {
        store(s.hourMode, on ? HourClock::TwentyFour : HourClock::Twelve);
    });
    connect(mainSecondsBox_, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.mainLocalSeconds, on); });
    connect(localClockSecondsBox_, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.localClockSeconds, on); });
}

template <typename Setting> void FormatDialog::store(Setting& setting, Setting value) {
    // A value that is already set costs no rebuilding or redrawing.
    if (setting == value) {
        return;
    }
    Program& p = program_;
    setting = value;
    // The patterns come first, so that the main times are drawn in the new format.
    buildFormatPatterns(p);
    drawMainTimes(p);
    // The clock windows follow at the next tick, which does the second's and the minute's work.
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
}

// Closing by the OK button or the title bar also ends here, since QDialog turns a close into a
// reject. The day is forced as well as the minute, which store does not do.
void FormatDialog::done(int result) {
    Program& p = program_;
    buildFormatPatterns(p);
    p.tick.lastMinute = kForceMinute;
    p.tick.lastDay = kForceDay;
    QDialog::done(result);
}

void openTimeFormat(Program& p) {
    if (FormatDialog* open = p.windows.formatDialog) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new FormatDialog(p, p.windows.main);
    // Noted before load shows the dialog, so that a further request finds this one instead of
    // making a second.
    p.windows.formatDialog = dialog;
    dialog->load();
}

} // namespace orvant
