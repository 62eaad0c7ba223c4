#include "mainwin/interval_show.h"

#include "mainwin/main_window.h"
#include "program/program.h"

#include <QAction>
#include <cmath>

namespace orvant {

namespace {

// Minutes since the calendar's day 0, rounded as the tick rounds its seconds.
std::int64_t minuteOf(SerialDate moment) {
    const long long seconds = std::llround(moment * 86400);
    return seconds >= 0 ? seconds / 60 : (seconds - 59) / 60;
}

void chime(Program& p, const char* fileName) {
    if (!p.setup.intervalSound || p.chimes.playing) {
        return; // a chime still sounding is not overlapped by the next
    }
    p.chimes.playing = true;
    p.platform.playWave(p.files.soundPath(fileName), kFullVolume, p.windows.main,
                        [&p] { p.chimes.playing = false; });
}

// A minimised window is not in front until it is restored; it keeps being maximised if it was.
void bringForward(QWidget* window) {
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
}

} // namespace

void chooseShowInterval(Program& p, int minutes) {
    if (p.windows.main->intervalEntries.count(minutes) != 0) {
        for (auto& [entryMinutes, entry] : p.windows.main->intervalEntries) {
            entry->setChecked(entryMinutes == minutes);
        }
    }
    p.setup.showInterval = static_cast<std::int16_t>(minutes);
}

bool chimeAtIntervalMark(Program& p) {
    const SerialDate now = p.systemTime();
    const std::int64_t minute = minuteOf(now);
    const bool again = minute == p.chimes.lastMinute;
    p.chimes.lastMinute = minute;
    if (again || p.editWindowOpen) {
        return false;
    }
    const int m = splitSerial(now).minute;
    if (m == 0) {
        chime(p, "hour.wav");
        return true;
    }
    const int interval = p.setup.showInterval;
    if (interval <= 0 || interval == 60 || m % interval != 0) {
        return false;
    }
    chime(p, "quarter.wav");
    return true;
}

void raiseClocks(Program& p) {
    for (std::size_t k = 0; k < kClockWindowCount; ++k) {
        if (p.layout.clockShown[k] && p.windows.clocks[k] != nullptr) {
            bringForward(p.windows.clocks[k]);
        }
    }
    bringForward(p.windows.main); // last, so that it ends in front
}

} // namespace orvant
