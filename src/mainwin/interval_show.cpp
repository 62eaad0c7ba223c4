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
    if (p.setup.intervalSound != 1 || p.chimes.playing) {
        return; // a chime still sounding is not overlapped by the next
    }
    p.chimes.playing = true;
    p.platform.playWave(p.soundPath(fileName), kFullVolume, p.mainWindow,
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
    if (p.mainWindow->intervalEntries.count(minutes) != 0) {
        for (auto& [entryMinutes, entry] : p.mainWindow->intervalEntries) {
            entry->setChecked(entryMinutes == minutes);
        }
    }
    p.setup.showInterval = static_cast<std::int16_t>(minutes);
    p.setupChanged = 1;
}

void toggleIntervalSound(Program& p) {
    p.setupChanged = 1;
    p.setup.intervalSound = p.mainWindow->intervalSoundEntry->isChecked() ? 1 : 0;
}

void intervalShow(Program& p) {
    const SerialDate now = p.systemTime();
    const std::int64_t minute = minuteOf(now);
    const bool again = minute == p.chimes.lastMinute;
    p.chimes.lastMinute = minute;
    if (again || p.editWindowOpen) {
        return;
    }
    const int m = splitSerial(now).minute;
    if (m == 0) {
        chime(p, "hour.wav");
    } else {
        const int interval = p.setup.showInterval;
        if (interval <= 0 || interval == 60 || m % interval != 0) {
            return;
        }
        chime(p, "quarter.wav");
    }
    raiseClocks(p);
}

void raiseClocks(Program& p) {
    for (std::size_t k = 0; k < kClockWindowCount; ++k) {
        if (p.layout.clockShown[k] == 1 && p.clockWindows[k] != nullptr) {
            bringForward(p.clockWindows[k]);
        }
    }
    bringForward(p.mainWindow); // last, so that it ends in front
}

} // namespace orvant
