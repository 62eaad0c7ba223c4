// The two frames of the local clock that fold out below its time: the control panel and
// "Enable Clocks".

#include "clocks/clock_sizes.h"
#include "clocks/local_clock.h"
#include "program/twips.h"
#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/ui_fonts.h"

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

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption, parent), name);
    // Narrow frames: the buttons share the width rather than widen the frame, in a plain face.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    b->setFont(sansSerifFont(8.25, false));
    pressOnReturn(b);
    return b;
}

} // namespace

void LocalClock::buildControlFrame() {
    controlframe = named(new QFrame(this), "controlframe");
    controlframe->setAccessibleName(QStringLiteral("Local clock options"));
    controlframe->setFrameStyle(QFrame::Panel | QFrame::Raised);
    keepDialogColours(controlframe);
    controlframe->setFixedSize(twipsToPixels(localclock::kControlFrameWidth),
                               twipsToPixels(localclock::kPanelHeight - localclock::kFramesTop));
    auto* column = new QVBoxLayout(controlframe);
    column->setContentsMargins(3, 3, 3, 6);
    column->setSpacing(1);

    Frame1 = named(new QGroupBox(controlframe), "Frame1");
    Frame1->setAccessibleName(QStringLiteral("Local time or GMT"));
    auto* choice = new QHBoxLayout(Frame1);
    choice->setContentsMargins(4, 2, 4, 2);
    local_opt = named(new QRadioButton(QStringLiteral("Local"), Frame1), "local_opt");
    gmt_opt = named(new QRadioButton(QStringLiteral("GMT"), Frame1), "gmt_opt");
    local_opt->setChecked(true);
    choice->addWidget(local_opt);
    choice->addWidget(gmt_opt);
    column->addWidget(Frame1);
    // The frame's height is fixed: its groups share what they leave over, none of it gathers
    // below the buttons.
    column->addStretch(1);

    chksec = named(new QCheckBox(QStringLiteral("Display seconds"), controlframe), "chksec");
    chk_small0 = named(new QCheckBox(QStringLiteral("Small Size"), controlframe), "chk_small0");
    chk_city = named(new QCheckBox(QStringLiteral("City Display"), controlframe), "chk_city");
    staytop1 = named(new QCheckBox(QStringLiteral("Stay on Top"), controlframe), "staytop1");
    for (QCheckBox* box : {chksec, chk_small0, chk_city, staytop1}) {
        column->addWidget(box);
    }
    column->addStretch(1);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(1);
    bn_alarm = button(controlframe, "bn_alarm", QStringLiteral("Alarms"));
    bn_clocks = button(controlframe, "bn_clocks", QStringLiteral("Clocks"));
    bn_clocks->setDefault(true);
    bn_colors = button(controlframe, "bn_colors", QStringLiteral("Colors"));
    bn_format = button(controlframe, "bn_format", QStringLiteral("Time Format"));
    bn_close = button(controlframe, "bn_close", QStringLiteral("Unload"));
    done = button(controlframe, "done", QStringLiteral("Done"));
    bn_exit = button(controlframe, "bn_exit", QStringLiteral("Exit Orvant"));
    buttons->addWidget(bn_alarm, 0, 0);
    buttons->addWidget(bn_clocks, 0, 1);
    buttons->addWidget(bn_colors, 1, 0);
    buttons->addWidget(done, 1, 1);
    buttons->addWidget(bn_format, 2, 0, 1, 2);
    buttons->addWidget(bn_close, 3, 0);
    buttons->addWidget(bn_exit, 3, 1);
    column->addLayout(buttons);
}

void LocalClock::buildClockFrame() {
    clockframe = named(new QGroupBox(QStringLiteral("Enable Clocks"), this), "clockframe");
    keepDialogColours(clockframe);
    clockframe->setFixedSize(
        twipsToPixels(localclock::kClockFrameWidth),
        twipsToPixels(localclock::kEnableClocksHeight - localclock::kFramesTop));
    auto* grid = new QGridLayout(clockframe);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    TopLabel = named(new QLabel(QStringLiteral("Top"), clockframe), "TopLabel");
    grid->addWidget(TopLabel, 0, 1, Qt::AlignCenter);
    auto marker = [this](int n, const QString& spoken) {
        auto* x = new ClickLabel(clockframe);
        x->setObjectName(QStringLiteral("xstay%1").arg(n));
        x->setAccessibleName(spoken);
        x->setAlignment(Qt::AlignCenter);
        x->setFrameStyle(QFrame::Box | QFrame::Plain);
        x->setFixedSize(16, 16);
        xstay[static_cast<std::size_t>(n - 1)] = x;
        return x;
    };
    for (int n = 1; n <= kSeparateClockCount; ++n) {
        auto* name = new ClickLabel(QStringLiteral("Clock %1").arg(n), clockframe);
        name->setObjectName(QStringLiteral("sclocks%1").arg(n));
        sclocks[static_cast<std::size_t>(n - 1)] = name;
        grid->addWidget(name, n, 0);
        grid->addWidget(marker(n, QStringLiteral("Clock %1 stays on top").arg(n)), n, 1,
                        Qt::AlignCenter);
    }
    Label3 = named(new QLabel(QStringLiteral("Main Window"), clockframe), "Label3");
    grid->addWidget(Label3, 9, 0);
    grid->addWidget(marker(kClockWindowCount, QStringLiteral("Main window stays on top")), 9, 1,
                    Qt::AlignCenter);
    chk_small = named(new QCheckBox(QStringLiteral("Small Clocks"), clockframe), "chk_small");
    grid->addWidget(chk_small, 10, 0, 1, 2);
    bn_done = named(new QPushButton(QStringLiteral("Clocks Done"), clockframe), "bn_done");
    pressOnReturn(bn_done);
    grid->addWidget(bn_done, 11, 0, 1, 2);
    // No row takes the frame's spare height alone: the lines spread over it rather than leave
    // it empty below.
    grid->setColumnStretch(0, 1);
}

} // namespace orvant
