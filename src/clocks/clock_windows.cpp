#include "clocks/clock_windows.h"

#include "clocks/clock_clicks.h"
#include "clocks/clock_top.h"
#include "clocks/clock_visibility.h"
#include "clocks/local_clock.h"
#include "clocks/local_clock_layout.h"
#include "clocks/separate_clock.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/location_menu.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace orvant {

namespace {

void connectSeparateClock(Program& p, SeparateClock& clock) {
    const int n = clock.clock();
    QObject::connect(clock.c_label, &ClickLabel::doubleClicked, &clock,
                     [&p, n] { chooseClockLocation(p, n); });
    QObject::connect(clock.time1, &ClickLabel::doubleClicked, &clock,
                     [&p, n] { openClockAlarmList(p, n); });
    offerLocationMenu(
        &clock, {[&p, n] { chooseClockLocation(p, n); }, [&p, n] { openClockAlarmList(p, n); }});
}

void connectOptions(Program& p, LocalClock& c) {
    auto layOut = [&p, &c] { applyLocalClockLayout(p, c); };
    QObject::connect(c.local_opt, &QRadioButton::toggled, &c, [&p, layOut](bool chosen) {
        if (chosen) {
            p.setup.localClockGmt = 0;
            p.setupChanged = 1;
            layOut();
        }
    });
    QObject::connect(c.gmt_opt, &QRadioButton::toggled, &c, [&p, layOut](bool chosen) {
        if (chosen) {
            p.setup.localClockGmt = -1;
            p.setupChanged = 1;
            layOut();
        }
    });
    QObject::connect(c.chk_city, &QCheckBox::toggled, &c, [&p, layOut](bool on) {
        p.layout.localClockCity = on ? 1 : 0;
        p.setupChanged = 1;
        layOut();
    });
    QObject::connect(c.chk_small0, &QCheckBox::toggled, &c, [&p, layOut] {
        p.setupChanged = 1;
        layOut();
    });
    QObject::connect(c.chksec, &QCheckBox::toggled, &c, [&p](bool on) {
        p.setupChanged = 1;
        p.setup.localClockSeconds = on ? 1 : 0;
        p.tick.lastSecond = kForceSecond;
        p.tick.lastMinute = kForceMinute;
        drawMainTimes(p);
    });
    QObject::connect(c.staytop1, &QCheckBox::toggled, &c, [&p](bool on) {
        p.layout.stayOnTop[0] = on ? 1 : 0;
        p.setupChanged = 1;
        applyStayOnTop(p);
    });
}

void connectButtons(Program& p, LocalClock& c) {
    QObject::connect(c.bn_alarm, &QPushButton::clicked, &c, [&p, &c] {
        toggleControlPanel(c);
        openLocalClockAlarmList(p);
    });
    QObject::connect(c.bn_colors, &QPushButton::clicked, &c, [&p, &c] {
        toggleControlPanel(c);
        editWindowOpened(p); // the colour dialog lowers it when it closes
        p.clocks.openClockColors();
    });
    QObject::connect(c.bn_format, &QPushButton::clicked, &c, [&p, &c] {
        applyLocalClockLayout(p, c);
        p.clocks.openTimeFormat();
    });
    QObject::connect(c.done, &QPushButton::clicked, &c, [&p, &c] { applyLocalClockLayout(p, c); });
    QObject::connect(c.bn_clocks, &QPushButton::clicked, &c, [&p, &c] { showClockFrame(p, c); });
    QObject::connect(c.bn_done, &QPushButton::clicked, &c, [&c] { hideClockFrame(c); });
    QObject::connect(c.bn_close, &QPushButton::clicked, &c, [&p] { unloadLocalClock(p); });
    QObject::connect(c.bn_exit, &QPushButton::clicked, &c, [&p, &c] {
        toggleControlPanel(c);
        p.clocks.exitOrvant();
    });
    // What the orchestration has not provided cannot be chosen.
    c.bn_colors->setEnabled(static_cast<bool>(p.clocks.openClockColors));
    c.bn_format->setEnabled(static_cast<bool>(p.clocks.openTimeFormat));
    c.bn_exit->setEnabled(static_cast<bool>(p.clocks.exitOrvant));
}

void connectClockFrame(Program& p, LocalClock& c) {
    QObject::connect(c.chk_small, &QCheckBox::toggled, &c, [&p](bool on) {
        p.setup.smallClocks = on ? 1 : 0;
        p.setupChanged = 1;
        for (QPointer<QWidget>& window : p.clockWindows) {
            if (auto* clock = qobject_cast<SeparateClock*>(window.data())) {
                clock->applyClockSize();
            }
        }
    });
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        QObject::connect(c.sclocks[static_cast<std::size_t>(n - 1)], &ClickLabel::clicked, &c,
                         [&p, n] { switchClock(p, n); });
    }
    for (int n = 1; n <= kClockWindowCount; ++n) {
        QObject::connect(c.xstay[static_cast<std::size_t>(n - 1)], &ClickLabel::clicked, &c,
                         [&p, &c, n] { toggleStayMark(p, c, n); });
    }
    QObject::connect(c.time1, &ClickLabel::doubleClicked, &c, [&c] { toggleControlPanel(c); });
    for (ClickLabel* line : {c.c_label, c.date1}) {
        QObject::connect(line, &ClickLabel::doubleClicked, &c, [&p, &c] { toggleTopOnly(p, c); });
    }
}

// The panel shows the settings. Restoring them runs each control's action, as a click would,
// but is no change of the setup; the layout is then applied once in any case, so that a window
// whose options all match the controls' first state is laid out too.
void initialiseLocalClock(Program& p, LocalClock& c) {
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        c.sclocks[i - 1]->setText(QString::fromStdString(p.slotTable.slot[11 + i].name));
        c.markStayOnTop(n, p.layout.stayOnTop[i] == 1);
        c.markClockEnabled(n, p.layout.clockShown[i] == 1);
    }
    c.markStayOnTop(kClockWindowCount, p.layout.stayOnTop[kMainWindowTopIndex] == 1);
    const std::int16_t changed = p.setupChanged;
    c.chk_small0->setChecked(p.setup.smallLocalClock == 1);
    c.chk_city->setChecked(p.layout.localClockCity == 1);
    c.chksec->setChecked(p.setup.localClockSeconds == 1);
    (p.setup.localClockGmt != 0 ? c.gmt_opt : c.local_opt)->setChecked(true);
    c.staytop1->setChecked(p.layout.stayOnTop[0] == 1);
    p.setupChanged = changed;
    applyLocalClockLayout(p, c);
    applyStayOnTop(p);
}

} // namespace

void makeClockWindow(Program& p, int clock) {
    QWidget* window = nullptr;
    if (clock == 0) {
        auto* local = new LocalClock(p);
        connectOptions(p, *local);
        connectButtons(p, *local);
        connectClockFrame(p, *local);
        offerLocationMenu(
            local, {[&p] { chooseLocalClockLocation(p); }, [&p] { openLocalClockAlarmList(p); }});
        window = local;
        p.clockWindows[0] = window;
        initialiseLocalClock(p, *local);
    } else {
        auto* separate = new SeparateClock(p, clock);
        connectSeparateClock(p, *separate);
        window = separate;
        p.clockWindows[static_cast<std::size_t>(clock)] = window;
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    p.adoptWindow(window);
}

} // namespace orvant
