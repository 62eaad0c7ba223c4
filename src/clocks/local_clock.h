#pragma once
// The local/GMT clock "Clock0": a captionless window without a taskbar entry showing the date
// and time of the local zone or GMT, optionally under the local location's name. Its control
// panel folds out below, and in its place the "Enable Clocks" frame that switches clocks 1 to 8
// and marks which windows stay on top.

#include "core/slot_table.h"
#include "program/layout_state.h"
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

class LocalClock : public QWidget {
    Q_OBJECT
public:
    explicit LocalClock(Program& program);

    ClickLabel* c_label = nullptr;
    ClickLabel* date1 = nullptr;
    TimeLabel* time1 = nullptr;
    ClockDrag* drag = nullptr;

    QFrame* controlframe = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* local_opt = nullptr;
    QRadioButton* gmt_opt = nullptr;
    QCheckBox* chksec = nullptr;
    QCheckBox* chk_small0 = nullptr;
    QCheckBox* chk_city = nullptr;
    QCheckBox* staytop1 = nullptr;
    QPushButton* bn_alarm = nullptr;
    QPushButton* bn_clocks = nullptr;
    QPushButton* bn_colors = nullptr;
    QPushButton* bn_format = nullptr;
    QPushButton* bn_close = nullptr;
    QPushButton* done = nullptr;
    QPushButton* bn_exit = nullptr;

    QGroupBox* clockframe = nullptr;
    std::array<ClickLabel*, kSeparateClockCount> sclocks{}; // sclocks[n - 1] is clock n
    std::array<ClickLabel*, kClockWindowCount> xstay{}; // xstay[n - 1]; xstay[8] the main window
    QLabel* TopLabel = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* chk_small = nullptr;
    QPushButton* bn_done = nullptr;

    // Set by the layout: the title line's height and the height below it, twips.
    int titleHeight = 0;
    int baseHeight = 0;

    // The window's height, twips, and setting it.
    int heightTwips() const;
    void setHeightTwips(int twips);

    // A clock's label in "Enable Clocks": black while the clock is enabled, grey while not.
    void markClockEnabled(int clock, bool enabled);
    bool clockMarkedEnabled(int clock) const;
    // A stay-on-top marker, 1 to 8 the clocks and 9 the main window: "X" or empty.
    void markStayOnTop(int window, bool onTop);
    bool markedStayOnTop(int window) const;

private:
    void buildControlFrame();
    void buildClockFrame();

    Program& program_;
};

// The local clock's window while it exists.
LocalClock* localClockWindow(const Program& program);

} // namespace orvant
