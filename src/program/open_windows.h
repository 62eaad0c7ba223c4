#pragma once
// The program's windows that exist: the main window, the clock windows, the alarm windows and
// the dialogs of which there is one at most, each while it is open.

#include "program/alarm_windows.h"
#include "program/layout_state.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

namespace orvant {

class AboutBox;
class ColorSetupDialog;
class FormatDialog;
class MainWindow;
class SaveSetupDialog;
class UserNoteWindow;

class OpenWindows {
public:
    OpenWindows() = default;
    // Deletes the adopted windows, the last adopted first.
    ~OpenWindows();
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;

    // Takes a window without a parent (the main window, the alarm window) into the program's
    // keeping: it is deleted with the program, the last adopted first, unless deleted before.
    void adopt(QWidget* window);

    // The main window, from start-up on; an adopted window.
    MainWindow* main = nullptr;
    // The clock windows that exist, by clock index; the layout takes their places from them.
    std::array<QPointer<QWidget>, kClockWindowCount> clocks{};
    AlarmWindows alarms;
    // The save dialog while it is open.
    QPointer<SaveSetupDialog> saveDialog;
    // The user note and the about box while they are open; there is one of each at most.
    QPointer<UserNoteWindow> userNote;
    QPointer<AboutBox> aboutBox;
    // The main window's colour dialog while it is open.
    QPointer<ColorSetupDialog> colorSetup;
    // The time and date format dialog while it is open.
    QPointer<FormatDialog> formatDialog;

private:
    std::vector<QPointer<QWidget>> adopted_;
};

} // namespace orvant
