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
#include <initializer_list>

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
// the three frames' names and then the nine buttons', which land in `frames` and `buttons`.
QWidget* formatTab(const std::array<const char*, 12>& names,
                   const std::array<QGroupBox**, 3>& frames,
                   const std::array<QRadioButton**, 9>& buttons) {
    static const char* const kTitles[3] = {"Time Format", "Date Format", "Fonts"};
    static const char* const kCaptions[9] = {"09:15",  " 9:15",   "09:15:32", " 9:15:32", "07 Jan",
                                             " 7 Jan", "No Date", "normal",   "bold"};
    constexpr std::size_t kFirstButton[4] = {0, 4, 7, 9};
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        QList<QWidget*> choices;
        for (std::size_t b = kFirstButton[f]; b < kFirstButton[f + 1]; ++b) {
            *buttons[b] = option(names[3 + b], QString::fromLatin1(kCaptions[b]));
            choices << *buttons[b];
        }
        *frames[f] = frame(tab, names[f], QString::fromLatin1(kTitles[f]), choices);
        row->addWidget(*frames[f]);
    }
    return tab;
}

// The button of a group that stands for `value`, the last one for values past the end.
void select(std::initializer_list<QRadioButton*> buttons, int value) {
    const auto index = static_cast<std::size_t>(std::clamp<int>(value, 0, int(buttons.size()) - 1));
    buttons.begin()[index]->setChecked(true);
}

} // namespace

FormatDialog::FormatDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("td_format"));
    addHelpKey(this, program_.platform, helppage::timeFormat);
    setWindowTitle(QStringLiteral("Time and Date Format"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(sansSerifFont(8.25, false));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildMainTab(), QStringLiteral("Main Clocks"));
    SSTab1->addTab(buildClocksTab(), QStringLiteral("Separate Clocks"));
    SSTab1->addTab(buildGeneralTab(), QStringLiteral("General"));
    outer->addWidget(SSTab1);
    ok_bn = named<QPushButton>(this, "ok_bn", QStringLiteral("Done"));
    ok_bn->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_bn);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    connect(ok_bn, &QPushButton::clicked, this, &FormatDialog::clickDone);
}

QWidget* FormatDialog::buildMainTab() {
    return formatTab(
        {"Frame1", "Frame2", "Frame3", "opt_t0", "opt_t1", "opt_t2", "opt_t3", "opt_d0", "opt_d",
         "opt_d_no", "opt_fm0", "opt_fm1"},
        {&Frame1, &Frame2, &Frame3},
        {&opt_t0, &opt_t1, &opt_t2, &opt_t3, &opt_d0, &opt_d, &opt_d_no, &opt_fm0, &opt_fm1});
}

QWidget* FormatDialog::buildClocksTab() {
    return formatTab({"Frame4", "Frame5", "Frame6", "opt_ts0", "opt_ts1", "opt_ts2", "opt_ts3",
                      "opt_ds0", "opt_ds", "opt_ds_no", "opt_fs0", "opt_fs1"},
                     {&Frame4, &Frame5, &Frame6},
                     {&opt_ts0, &opt_ts1, &opt_ts2, &opt_ts3, &opt_ds0, &opt_ds, &opt_ds_no,
                      &opt_fs0, &opt_fs1});
}

QWidget* FormatDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    chk_sec1 = named<QCheckBox>(tab, "chk_sec1",
                                QStringLiteral("Display Seconds at Local/GMT in Main Window"));
    chk_sec_loc = named<QCheckBox>(tab, "chk_sec_loc",
                                   QStringLiteral("Display Seconds at Local/GMT Separate Clock"));
    opt_24 = option("opt_24", QStringLiteral("24 hours"));
    opt_12 = option("opt_12", QStringLiteral("12 hours"));
    Frame7 = frame(tab, "Frame7", QStringLiteral("Clock"), {opt_24, opt_12});
    column->addWidget(chk_sec1);
    column->addWidget(chk_sec_loc);
    column->addWidget(Frame7, 0, Qt::AlignLeft);
    column->addStretch(1);
    return tab;
}

void FormatDialog::load() {
    const Setup& s = program_.setup;
    chk_sec_loc->setChecked(s.localClockSeconds == 1);
    chk_sec1->setChecked(s.mainLocalSeconds == 1);
    (s.hourMode != 0 ? opt_24 : opt_12)->setChecked(true);
    select({opt_t0, opt_t1, opt_t2, opt_t3}, s.mainTimeFormat);
    select({opt_d0, opt_d, opt_d_no}, s.mainDateFormat);
    (s.mainBold != 0 ? opt_fm1 : opt_fm0)->setChecked(true);
    select({opt_ts0, opt_ts1, opt_ts2, opt_ts3}, s.clockTimeFormat);
    select({opt_ds0, opt_ds, opt_ds_no}, s.clockDateFormat);
    (s.clockBold != 0 ? opt_fs1 : opt_fs0)->setChecked(true);
    // Connected after the controls show the settings, so that opening changes nothing.
    connectControls();
    SSTab1->setCurrentIndex(1);

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    show();
    raise();
}

void FormatDialog::connectControls() {
    Setup& s = program_.setup;
    const auto choice = [this](QRadioButton* button, std::int16_t& setting, int value) {
        connect(button, &QRadioButton::toggled, this, [this, &setting, value](bool on) {
            if (on) {
                store(setting, value);
            }
        });
    };
    int value = 0;
    for (QRadioButton* b : {opt_t0, opt_t1, opt_t2, opt_t3}) {
        choice(b, s.mainTimeFormat, value++);
    }
    value = 0;
    for (QRadioButton* b : {opt_d0, opt_d, opt_d_no}) {
        choice(b, s.mainDateFormat, value++);
    }
    value = 0;
    for (QRadioButton* b : {opt_ts0, opt_ts1, opt_ts2, opt_ts3}) {
        choice(b, s.clockTimeFormat, value++);
    }
    value = 0;
    for (QRadioButton* b : {opt_ds0, opt_ds, opt_ds_no}) {
        choice(b, s.clockDateFormat, value++);
    }
    choice(opt_fm0, s.mainBold, 0);
    choice(opt_fm1, s.mainBold, 1);
    choice(opt_fs0, s.clockBold, 0);
    choice(opt_fs1, s.clockBold, 1);
    connect(opt_24, &QRadioButton::toggled, this,
            [this, &s](bool on) { store(s.hourMode, on ? -1 : 0); });
    connect(chk_sec1, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.mainLocalSeconds, on ? 1 : 0); });
    connect(chk_sec_loc, &QCheckBox::toggled, this,
            [this, &s](bool on) { store(s.localClockSeconds, on ? 1 : 0); });
}

void FormatDialog::store(std::int16_t& setting, int value) {
    if (setting == value) {
        return;
    }
    Program& p = program_;
    setting = static_cast<std::int16_t>(value);
    p.setupChanged = 1;
    buildFormatPatterns(p);
    drawMainTimes(p);
    // The clock windows follow at the next tick, which does the second's and the minute's work.
    p.tick.lastSecond = kForceSecond;
    p.tick.lastMinute = kForceMinute;
}

void FormatDialog::clickDone() {
    close();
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
