#include "mainwin/format_dialog.h"

#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/ui_fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <type_traits>

namespace orvant {

namespace {

template <typename Control>
Control* named(QWidget* parent, const char* name, const QString& caption) {
    auto* control = new Control(caption, parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption,
                 const QList<QWidget*>& controls) {
    auto* box = named<QGroupBox>(parent, name, caption);
    auto* column = new QVBoxLayout(box);
    for (QWidget* control : controls) {
        control->setParent(box);
        column->addWidget(control);
    }
    column->addStretch(1);
    return box;
}

QRadioButton* option(const char* name, const QString& caption) {
    return named<QRadioButton>(nullptr, name, caption);
}

// A tab of the time, date and font choices of the main window or of the clocks: `names` are
// the three frames' names and then the nine buttons'.
template <typename Choices>
QWidget* formatTab(const std::array<const char*, 12>& names, Choices& choices) {
    static const char* const kTitles[3] = {QT_TRANSLATE_NOOP("FormatDialog", "Time Format"),
                                           QT_TRANSLATE_NOOP("FormatDialog", "Date Format"),
                                           QT_TRANSLATE_NOOP("FormatDialog", "Fonts")};
    // The times are the same in every language; the dates and the font words are not.
    static const char* const kCaptions[9] = {"09:15",
                                             " 9:15",
                                             "09:15:32",
                                             " 9:15:32",
                                             QT_TRANSLATE_NOOP("FormatDialog", "07 Jan"),
                                             QT_TRANSLATE_NOOP("FormatDialog", " 7 Jan"),
                                             QT_TRANSLATE_NOOP("FormatDialog", "No Date"),
                                             QT_TRANSLATE_NOOP("FormatDialog", "normal"),
                                             QT_TRANSLATE_NOOP("FormatDialog", "bold")};
    const std::array<QRadioButton**, 9> buttons = {
        &choices.time[0], &choices.time[1], &choices.time[2], &choices.time[3], &choices.date[0],
        &choices.date[1], &choices.date[2], &choices.font[0], &choices.font[1]};
    constexpr std::size_t kFirstButton[4] = {0, 4, 7, 9};
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    for (std::size_t f = 0; f < 3; ++f) {
        QList<QWidget*> group;
        for (std::size_t b = kFirstButton[f]; b < kFirstButton[f + 1]; ++b) {
            *buttons[b] = option(names[3 + b],
                                 b < 4 ? QString::fromLatin1(kCaptions[b])
                                       : QCoreApplication::translate("FormatDialog", kCaptions[b]));
            group << *buttons[b];
        }
        row->addWidget(
            frame(tab, names[f], QCoreApplication::translate("FormatDialog", kTitles[f]), group));
    }
    return tab;
}

// The button of a group that stands for `value`, the last one for values past the end.
template <std::size_t N> void select(const std::array<QRadioButton*, N>& buttons, int value) {
    buttons[static_cast<std::size_t>(std::clamp<int>(value, 0, int(N) - 1))]->setChecked(true);
}

} // namespace

FormatDialog::FormatDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("td_format"));
    addHelpKey(this, program_.platform, helppage::timeFormat);
    setWindowTitle(tr("Time and Date Format"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(sansSerifFont(8.25, false));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(formatTab({"Frame1", "Frame2", "Frame3", "opt_t0", "opt_t1", "opt_t2", "opt_t3",
                             "opt_d0", "opt_d", "opt_d_no", "opt_fm0", "opt_fm1"},
                            mainChoices_),
                  tr("Main Clocks"));
    tabs_->addTab(formatTab({"Frame4", "Frame5", "Frame6", "opt_ts0", "opt_ts1", "opt_ts2",
                             "opt_ts3", "opt_ds0", "opt_ds", "opt_ds_no", "opt_fs0", "opt_fs1"},
                            clockChoices_),
                  tr("Separate Clocks"));
    tabs_->addTab(buildGeneralTab(), tr("General"));
    outer->addWidget(tabs_);
    auto* doneButton = named<QPushButton>(this, "ok_bn", tr("Done"));
    doneButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::close);
}

QWidget* FormatDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    mainSecondsBox_ =
        named<QCheckBox>(tab, "chk_sec1", tr("Display Seconds at Local/GMT in Main Window"));
    localClockSecondsBox_ =
        named<QCheckBox>(tab, "chk_sec_loc", tr("Display Seconds at Local/GMT Separate Clock"));
    hours24Button_ = option("opt_24", tr("24 hours"));
    hours12Button_ = option("opt_12", tr("12 hours"));
    QGroupBox* clock = frame(tab, "Frame7", tr("Clock"), {hours24Button_, hours12Button_});
    column->addWidget(mainSecondsBox_);
    column->addWidget(localClockSecondsBox_);
    column->addWidget(clock, 0, Qt::AlignLeft);
    column->addStretch(1);
    return tab;
}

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

void FormatDialog::connectChoices(const FormatChoices& choices, std::int16_t& time,
                                  std::int16_t& date, bool& bold) {
    const auto connectGroup = [this](const auto& buttons, auto& setting) {
        using Setting = std::remove_reference_t<decltype(setting)>;
        int value = 0;
        for (QRadioButton* button : buttons) {
            connect(button, &QRadioButton::toggled, this, [this, &setting, value](bool on) {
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
    connect(hours24Button_, &QRadioButton::toggled, this, [this, &s](bool on) {
        store(s.hourMode, on ? HourClock::TwentyFour : HourClock::Twelve);
    });
    connect(mainSecondsBox_, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.mainLocalSeconds, on); });
    connect(localClockSecondsBox_, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.localClockSeconds, on); });
}

template <typename Setting> void FormatDialog::store(Setting& setting, Setting value) {
    if (setting == value) {
        return;
    }
    Program& p = program_;
    setting = value;
    buildFormatPatterns(p);
    drawMainTimes(p);
    // The clock windows follow at the next tick, which does the second's and the minute's work.
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
}

void FormatDialog::done(int result) {
    Program& p = program_;
    buildFormatPatterns(p);
    p.tick.lastMinute = kForceMinute;
    p.tick.lastDay = kForceDay;
    QDialog::done(result);
}

void openTimeFormat(Program& p) {
    if (FormatDialog* open = p.formatDialog) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new FormatDialog(p, p.mainWindow);
    p.formatDialog = dialog;
    dialog->load();
}

} // namespace orvant
