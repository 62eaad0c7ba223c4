#pragma once
// The local/GMT clock "Clock0": a captionless window without a taskbar entry showing the date
// and time of the local zone or GMT, optionally under the local location's name. Its control
// panel folds out below, and in its place the "Enable Clocks" frame that switches clocks 1 to 8
// and marks which windows stay on top.

#include "core/slot_table.h"
#include "program/clock_faces.h"
#include "program/layout_state.h"
#include "program/setup.h"
#include "widgets/time_label.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvant {

class ClockDrag;
class Program;

class LocalClock : public QWidget, public LocalClockFace {
    Q_OBJECT
public:
    explicit LocalClock(Program& program);

    // Its texts, local time or GMT by its option (local_clock_texts.cpp).
    void showMinute(const ClockMoment& moment) override;
    // The time with seconds, which the tick draws every second while the clock shows them.
    void showSeconds(const ClockMoment& moment);
    // The title shows the name unless the clock shows GMT, whose texts the next tick then draws
    // again; nothing while the window is hidden.
    void showLocalName(const std::string& name) override;

    // The panel shows the settings. Restoring them runs each control's action, as a click
    // would, but is no change of the setup; the layout is then applied once in any case, so that
    // a window whose options all match the controls' first state is laid out too.
    void showSettings();

    // The window's height, twips, and setting it.
    int heightTwips() const;
    void setHeightTwips(int twips);

    // A clock's label in "Enable Clocks": black while the clock is enabled, grey while not.
    void markClockEnabled(int clock, bool enabled);
    bool clockMarkedEnabled(int clock) const;
    // A stay-on-top marker, 1 to 8 the clocks and 9 the main window: "X" or empty.
    void markStayOnTop(int window, bool onTop);
    bool markedStayOnTop(int window) const;
    // The name of clock 1 to 8 in "Enable Clocks".
    void setClockName(int clock, const QString& name);

    // The panel's "Stay on Top": ticking it keeps the clock on top, as a click would.
    bool staysOnTop() const;
    void keepOnTop();

    // The title, date and time in the clock's colours, the window's background too.
    void applyColours(PaletteIndex text, PaletteIndex back);

signals:
    // The panel's buttons ask for what the orchestration above the clocks does. A button is
    // disabled until something is connected to its request.
    void exitRequested();
    void clockColorsRequested();
    void timeFormatRequested();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void buildControlPanel();
    void buildEnableClocksFrame();
    void connectOptions();
    void connectButtons();
    void connectEnableClocksFrame();
    // Enables the button of each request something is connected to.
    void enableRequestButtons();

    // Size, title and the date line's pattern from "Small Size", localClockCity and
    // localClockGmt; folds the panel in, stores smallLocalClock and has everything drawn again
    // (local_clock_layout.cpp, the controls' actions in local_clock_wiring.cpp).
    void applyLayout();
    // Folds the control panel out, or back in when it is out.
    void toggleControlPanel();
    // "Clocks": "Enable Clocks" in the panel's place, its marks from the settings.
    void showEnableClocks();
    // "Clocks Done": the control panel again.
    void hideEnableClocks();
    int foldedHeight(int bareHeight) const;

    Program& program_;
    ClockDrag* drag_ = nullptr;
    ClickLabel* titleLabel_ = nullptr; // the local location's name, or GMT's
    ClickLabel* dateLabel_ = nullptr;
    TimeLabel* timeLabel_ = nullptr;

    QFrame* controlPanel_ = nullptr;
    QRadioButton* localButton_ = nullptr;
    QRadioButton* gmtButton_ = nullptr;
    QCheckBox* secondsBox_ = nullptr;
    QCheckBox* smallSizeBox_ = nullptr;
    QCheckBox* cityBox_ = nullptr;
    QCheckBox* stayOnTopBox_ = nullptr;
    QPushButton* alarmsButton_ = nullptr;
    QPushButton* clocksButton_ = nullptr;
    QPushButton* coloursButton_ = nullptr;
    QPushButton* formatButton_ = nullptr;
    QPushButton* unloadButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;

    QGroupBox* enableClocksFrame_ = nullptr;
    std::array<ClickLabel*, kSeparateClockCount> clockNames_{}; // [n - 1] is clock n
    // [n - 1] for clock n, [8] the main window.
    std::array<ClickLabel*, kClockWindowCount> stayMarks_{};
    QCheckBox* smallClocksBox_ = nullptr;
    QPushButton* clocksDoneButton_ = nullptr;

    // Set by the layout: the title line's height and the height below it, twips.
    int titleHeight_ = 0;
    int baseHeight_ = 0;
};

// The local clock's window while it exists.
LocalClock* localClockWindow(const Program& program);

} // namespace orvant
