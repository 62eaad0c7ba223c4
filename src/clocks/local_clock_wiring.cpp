// What the local clock's controls do when they are used, and the settings they show.

#include "clocks/clock_clicks.h"
#include "clocks/clock_top.h"
#include "clocks/clock_visibility.h"
#include "clocks/local_clock.h"
#include "clocks/separate_clock.h"
#include "mainwin/main_display.h"
#include "program/edit_windows.h"
#include "program/program.h"

#include <QCheckBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>

namespace orvant {

// Ties each option of the control panel to its setting. The handlers store the new value before
// they call applyLayout(), drawMainTimes() or applyStayOnTop(), since those work from the stored
// settings. They also run when showSettings() changes a box, and then store the value the box was
// just given.
void LocalClock::connectOptions() {
    Program& p = program_;
    QObject::connect(localButton_, &QRadioButton::toggled, this, [this, &p](bool chosen) {
        // A change makes both radio buttons emit toggled: going from Local to GMT, localButton_
        // sends false and gmtButton_ sends true. Acting on true alone stores the choice and lays
        // the clock out once.
        if (chosen) {
            p.setup.localClockTime = LocalClockTime::Local;
            applyLayout();
        }
    });
    QObject::connect(gmtButton_, &QRadioButton::toggled, this, [this, &p](bool chosen) {
        if (chosen) {
            p.setup.localClockTime = LocalClockTime::Gmt;
            applyLayout();
        }
    });
    QObject::connect(cityBox_, &QCheckBox::toggled, this, [this, &p](bool on) {
        p.layout.localClockCity = on;
        applyLayout();
    });
    // Stores nothing itself: the layout takes the size from this box and stores smallLocalClock.
    QObject::connect(smallSizeBox_, &QCheckBox::toggled, this, [this, &p] { applyLayout(); });
    QObject::connect(secondsBox_, &QCheckBox::toggled, this, [&p](bool on) {
        p.setup.localClockSeconds = on;
        // Both remembered values are reset before drawing, because the time line has two writers:
        // showSeconds() when seconds are on, showMinute() when they are off. Either may have to
        // replace the other's text at once.
        p.tick.lastSecond = kForceSecond;
        p.tick.lastMinute = kForceMinute;
        drawMainTimes(p);
    });
    QObject::connect(stayOnTopBox_, &QCheckBox::toggled, this, [&p](bool on) {
        // Index 0 of stayOnTop is the local clock; the separate clocks follow from index 1.
        p.layout.stayOnTop[0] = on;
        applyStayOnTop(p);
    });
}

// Ties the buttons to their actions. What the clock cannot do itself, such as the colour dialog,
// the time format and exit, goes out as a signal, and those three buttons are enabled only while
// something is connected to it.
void LocalClock::connectButtons() {
    Program& p = program_;
    QObject::connect(alarmsButton_, &QPushButton::clicked, this, [this, &p] {
        // A click finds the panel out, so the toggle folds it in before the alarm list opens.
        toggleControlPanel();
        openLocalClockAlarmList(p);
    });
    QObject::connect(coloursButton_, &QPushButton::clicked, this, [this, &p] {
        toggleControlPanel();
        // Comes before the emit, because a directly connected receiver runs inside it and may have
        // closed the dialog by the time it returns.
        editWindowOpened(p); // the colour dialog lowers it when it closes
        emit clockColorsRequested();
    });
    QObject::connect(formatButton_, &QPushButton::clicked, this, [this] {
        // Folds the panel in the way "Done" does, before the request goes out.
        applyLayout();
        emit timeFormatRequested();
    });
    QObject::connect(doneButton_, &QPushButton::clicked, this, [this] { applyLayout(); });
    QObject::connect(clocksButton_, &QPushButton::clicked, this, [this] { showEnableClocks(); });
    QObject::connect(clocksDoneButton_, &QPushButton::clicked, this,
                     [this] { hideEnableClocks(); });
    QObject::connect(unloadButton_, &QPushButton::clicked, this, [&p] { unloadLocalClock(p); });
    QObject::connect(exitButton_, &QPushButton::clicked, this, [this] {
        toggleControlPanel();
        emit exitRequested();
    });
    // Sets the starting state: a request nobody has connected to yet leaves its button disabled
    // until connectNotify() sees a connection.
    enableRequestButtons();
}

namespace {

// Picks out the three signals that have a button, so that connecting to another signal of the
// window does not touch the buttons.
bool isRequest(const QMetaMethod& signal) {
    return signal == QMetaMethod::fromSignal(&LocalClock::clockColorsRequested) ||
           signal == QMetaMethod::fromSignal(&LocalClock::timeFormatRequested) ||
           signal == QMetaMethod::fromSignal(&LocalClock::exitRequested);
}

} // namespace

// Uses all three buttons without a null check, so the request signals may be connected only once
// buildControlPanel() has run.
void LocalClock::enableRequestButtons() {
    coloursButton_->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&LocalClock::clockColorsRequested)));
    formatButton_->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&LocalClock::timeFormatRequested)));
    exitButton_->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&LocalClock::exitRequested)));
}

// The orchestration's connections last as long as the window, so a button, once enabled, stays
// so. (Qt calls disconnectNotify under a lock that isSignalConnected takes as well.)
void LocalClock::connectNotify(const QMetaMethod& signal) {
    QWidget::connectNotify(signal);
    if (isRequest(signal)) {
        enableRequestButtons();
    }
}

// Ties up the "Enable Clocks" frame and also the double-clicks on the clock's own lines: the time
// folds the panel, the title and the date switch toggleTopOnly().
void LocalClock::connectEnableClocksFrame() {
    Program& p = program_;
    QObject::connect(smallClocksBox_, &QCheckBox::toggled, this, [&p](bool on) {
        // Stored before the loop, because applyClockSize() reads the setting rather than taking it
        // as an argument.
        p.setup.smallClocks = on;
        for (QPointer<QWidget>& window : p.windows.clocks) {
            // The cast gives null both for a window that is gone and for one that is no
            // SeparateClock, so either is passed over.
            if (auto* clock = qobject_cast<SeparateClock*>(window.data())) {
                clock->applyClockSize();
            }
        }
    });
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        QObject::connect(clockNames_[static_cast<std::size_t>(n - 1)], &ClickLabel::clicked, this,
                         [&p, n] { switchClock(p, n); });
    }
    // Runs to kClockWindowCount, not kSeparateClockCount, to take in the main window's mark, which
    // has no name label to click.
    for (int n = 1; n <= kClockWindowCount; ++n) {
        QObject::connect(stayMarks_[static_cast<std::size_t>(n - 1)], &ClickLabel::clicked, this,
                         [this, &p, n] { toggleStayMark(p, *this, n); });
    }
    QObject::connect(timeLabel_, &ClickLabel::doubleClicked, this,
                     [this] { toggleControlPanel(); });
    for (ClickLabel* line : {titleLabel_, dateLabel_}) {
        QObject::connect(line, &ClickLabel::doubleClicked, this,
                         [this, &p] { toggleTopOnly(p, *this); });
    }
}

// Brings the controls in line with the stored settings, then applies them. The controls of both
// frames must exist by now.
void LocalClock::showSettings() {
    Program& p = program_;
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Clock n shows slot 11 + n: clock 1 has slot 12, clock 8 has slot 19.
        setClockName(n, QString::fromStdString(p.world.slotTable.slot[11 + i].name));
        markStayOnTop(n, p.layout.stayOnTop[i]);
        markClockEnabled(n, p.layout.clockShown[i]);
    }
    markStayOnTop(kClockWindowCount, p.layout.stayOnTop[kMainWindowTopIndex]);
    // Set ahead of the other boxes: once connected, a box that changes runs applyLayout(), and the
    // layout stores smallLocalClock from this one. Were "City Display" set first, the old state of
    // this box could overwrite the saved size.
    smallSizeBox_->setChecked(p.setup.smallLocalClock);
    cityBox_->setChecked(p.layout.localClockCity);
    secondsBox_->setChecked(p.setup.localClockSeconds);
    (p.setup.localClockTime == LocalClockTime::Gmt ? gmtButton_ : localButton_)->setChecked(true);
    stayOnTopBox_->setChecked(p.layout.stayOnTop[0]);
    // Called outright, because setChecked() emits nothing when a box already has the value, and
    // then no handler would have laid the clock out. The same goes for applyStayOnTop() below.
    applyLayout();
    applyStayOnTop(p);
}

} // namespace orvant
