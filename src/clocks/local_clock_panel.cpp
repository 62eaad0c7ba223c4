// The two frames of the local clock that fold out below its time: the control panel and
// "Enable Clocks".

#include "clocks/clock_sizes.h"
#include "clocks/local_clock.h"
#include "program/twips.h"
#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

// The frames keep the grey of a dialog whatever colours the clock itself takes, and the
// desktop's theme too: their boxes and buttons are drawn for the grey.
void keepDialogColours(QWidget* frame) {
    paintLightPanel(*frame, QColor(0xC0, 0xC0, 0xC0));
}

// Hands back the control with its own type rather than as a QWidget, so that a new control can be
// created, named and assigned in one expression.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The button belongs to `parent` but to no layout yet; the caller has to place it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption, parent), name);
    // Narrow frames: the buttons share the width rather than widen the frame, in a plain face.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    b->setFont(sansSerifFont(8.25, false));
    pressOnReturn(b);
    return b;
}

} // namespace

// Creates and places the panel's controls but connects none of them. connectOptions(),
// connectButtons() and showSettings() use the pointers assigned here, so this must run before
// them.
void LocalClock::buildControlPanel() {
    controlPanel_ = named(new QFrame(this), "controlframe");
    controlPanel_->setAccessibleName(tr("Local clock options"));
    controlPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    keepDialogColours(controlPanel_);
    // The height is what kPanelHeight leaves below kFramesTop. Both are twips, so they are
    // subtracted first and the difference is converted once.
    controlPanel_->setFixedSize(twipsToPixels(localclock::kControlFrameWidth),
                                twipsToPixels(localclock::kPanelHeight - localclock::kFramesTop));
    auto* column = new QVBoxLayout(controlPanel_);
    column->setContentsMargins(3, 3, 3, 6);
    column->setSpacing(1);

    auto* zone = named(new QGroupBox(controlPanel_), "Frame1");
    zone->setAccessibleName(tr("Local time or GMT"));
    auto* choice = new QHBoxLayout(zone);
    choice->setContentsMargins(4, 2, 4, 2);
    // Both radio buttons have `zone` as their parent, which is what makes Qt treat them as one
    // choice: checking one releases the other. With different parents both could be checked at
    // once.
    localButton_ = named(new QRadioButton(tr("Local"), zone), "local_opt");
    gmtButton_ = named(new QRadioButton(QStringLiteral("GMT"), zone), "gmt_opt");
    // Gives the pair a valid choice from the start; showSettings() later checks the button that
    // localClockTime names.
    localButton_->setChecked(true);
    choice->addWidget(localButton_);
    choice->addWidget(gmtButton_);
    column->addWidget(zone);
    // The frame's height is fixed: its groups share what they leave over, none of it gathers
    // below the buttons.
    column->addStretch(1);

    secondsBox_ = named(new QCheckBox(tr("Display seconds"), controlPanel_), "chksec");
    smallSizeBox_ = named(new QCheckBox(tr("Small Size"), controlPanel_), "chk_small0");
    cityBox_ = named(new QCheckBox(tr("City Display"), controlPanel_), "chk_city");
    stayOnTopBox_ = named(new QCheckBox(tr("Stay on Top"), controlPanel_), "staytop1");
    // The order of this list is the order of the boxes from top to bottom.
    for (QCheckBox* box : {secondsBox_, smallSizeBox_, cityBox_, stayOnTopBox_}) {
        column->addWidget(box);
    }
    column->addStretch(1);

    // Created without a parent: addLayout() below makes it a part of `column`, which then owns it.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(1);
    alarmsButton_ = button(controlPanel_, "bn_alarm", tr("Alarms"));
    clocksButton_ = button(controlPanel_, "bn_clocks", tr("Clocks"));
    clocksButton_->setDefault(true);
    coloursButton_ = button(controlPanel_, "bn_colors", tr("Colors"));
    formatButton_ = button(controlPanel_, "bn_format", tr("Time Format"));
    unloadButton_ = button(controlPanel_, "bn_close", tr("Unload"));
    doneButton_ = button(controlPanel_, "done", tr("Done"));
    exitButton_ = button(controlPanel_, "bn_exit", tr("Exit Orvant"));
    buttons->addWidget(alarmsButton_, 0, 0);
    buttons->addWidget(clocksButton_, 0, 1);
    buttons->addWidget(coloursButton_, 1, 0);
    buttons->addWidget(doneButton_, 1, 1);
    // Spans both columns, so "Time Format" has row 2 to itself while the other rows hold two
    // buttons each.
    buttons->addWidget(formatButton_, 2, 0, 1, 2);
    buttons->addWidget(unloadButton_, 3, 0);
    buttons->addWidget(exitButton_, 3, 1);
    column->addLayout(buttons);
}

// Builds the frame as a grid of two columns, names on the left and "Top" marks on the right. Row 0
// holds the caption and row n holds clock n. Rows 9 to 11 are fixed numbers that follow eight
// clocks: with a larger kSeparateClockCount, clock 9 would land in the main window's row.
void LocalClock::buildEnableClocksFrame() {
    enableClocksFrame_ = named(new QGroupBox(tr("Enable Clocks"), this), "clockframe");
    keepDialogColours(enableClocksFrame_);
    enableClocksFrame_->setFixedSize(
        twipsToPixels(localclock::kClockFrameWidth),
        twipsToPixels(localclock::kEnableClocksHeight - localclock::kFramesTop));
    auto* grid = new QGridLayout(enableClocksFrame_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    auto* topCaption = named(new QLabel(tr("Top"), enableClocksFrame_), "TopLabel");
    grid->addWidget(topCaption, 0, 1, Qt::AlignCenter);
    // Makes the mark of window n and files it in stayMarks_, but leaves placing it to the caller.
    // n counts from 1, and `spoken` names the mark for screen readers, as it has no caption of its
    // own.
    auto marker = [this](int n, const QString& spoken) {
        auto* x = new ClickLabel(enableClocksFrame_);
        x->setObjectName(QStringLiteral("xstay%1").arg(n));
        x->setAccessibleName(spoken);
        x->setAlignment(Qt::AlignCenter);
        x->setFrameStyle(QFrame::Box | QFrame::Plain);
        x->setFixedSize(16, 16);
        // Window numbers start at 1 and the array at 0: clock 1 has stayMarks_[0], and the main
        // window, numbered kClockWindowCount, has the last mark set here.
        // connectEnableClocksFrame() relies on the same shift.
        stayMarks_[static_cast<std::size_t>(n - 1)] = x;
        return x;
    };
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        // "Clock 3" and the like are first captions; showSettings() passes the name of each
        // clock's slot to setClockName().
        auto* name = new ClickLabel(tr("Clock %1").arg(n), enableClocksFrame_);
        name->setObjectName(QStringLiteral("sclocks%1").arg(n));
        clockNames_[static_cast<std::size_t>(n - 1)] = name;
        grid->addWidget(name, n, 0);
        grid->addWidget(marker(n, tr("Clock %1 stays on top").arg(n)), n, 1, Qt::AlignCenter);
    }
    auto* mainWindowCaption = named(new QLabel(tr("Main Window"), enableClocksFrame_), "Label3");
    grid->addWidget(mainWindowCaption, 9, 0);
    // The main window takes the number kClockWindowCount, the same one under which showSettings()
    // sets its mark and a click on it is reported.
    grid->addWidget(marker(kClockWindowCount, tr("Main window stays on top")), 9, 1,
                    Qt::AlignCenter);
    smallClocksBox_ = named(new QCheckBox(tr("Small Clocks"), enableClocksFrame_), "chk_small");
    grid->addWidget(smallClocksBox_, 10, 0, 1, 2);
    // Not made by button(), so it keeps the default face and size policy and needs its own
    // pressOnReturn().
    clocksDoneButton_ = named(new QPushButton(tr("Clocks Done"), enableClocksFrame_), "bn_done");
    pressOnReturn(clocksDoneButton_);
    grid->addWidget(clocksDoneButton_, 11, 0, 1, 2);
    // No row takes the frame's spare height alone: the lines spread over it rather than leave
    // it empty below.
    grid->setColumnStretch(0, 1);
}

} // namespace orvant
