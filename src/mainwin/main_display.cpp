#include "mainwin/main_display.h"

#include "core/date_pattern.h"
#include "mainwin/clock_texts.h"
#include "mainwin/main_texts.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "mainwin/shown_time.h"
#include "program/program.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <array>

namespace orvant {

namespace {

constexpr const char* kWeekdayNames[] = {
    QT_TRANSLATE_NOOP("Calendar", "Sun"), QT_TRANSLATE_NOOP("Calendar", "Mon"),
    QT_TRANSLATE_NOOP("Calendar", "Tue"), QT_TRANSLATE_NOOP("Calendar", "Wed"),
    QT_TRANSLATE_NOOP("Calendar", "Thu"), QT_TRANSLATE_NOOP("Calendar", "Fri"),
    QT_TRANSLATE_NOOP("Calendar", "Sat")};
constexpr const char* kMonthNames[] = {
    QT_TRANSLATE_NOOP("Calendar", "Jan"), QT_TRANSLATE_NOOP("Calendar", "Feb"),
    QT_TRANSLATE_NOOP("Calendar", "Mar"), QT_TRANSLATE_NOOP("Calendar", "Apr"),
    QT_TRANSLATE_NOOP("Calendar", "May"), QT_TRANSLATE_NOOP("Calendar", "Jun"),
    QT_TRANSLATE_NOOP("Calendar", "Jul"), QT_TRANSLATE_NOOP("Calendar", "Aug"),
    QT_TRANSLATE_NOOP("Calendar", "Sep"), QT_TRANSLATE_NOOP("Calendar", "Oct"),
    QT_TRANSLATE_NOOP("Calendar", "Nov"), QT_TRANSLATE_NOOP("Calendar", "Dec")};

std::string calendarName(const char* english) {
    return QCoreApplication::translate("Calendar", english).toStdString();
}

void paint(QWidget* widget, const ColorPair& colors) {
    paintColors(*widget, colors.text, colors.back);
}

// The moments whose texts are the widest: the widest month, on the day of the widest weekday
// in that month's fourth week, at the widest hours. The parts of a text sit side by side, so
// their widest choices make the widest text; 19 words measured instead of every combination.
// The names are those shown, so a longer translated name widens the labels.
std::array<SerialDate, 2> widestMoments(const QFontMetrics& metrics, const DateNames& names) {
    auto width = [&](SerialDate moment, const char* pattern) {
        return metrics.horizontalAdvance(
            QString::fromStdString(formatSerial(moment, pattern, names)));
    };
    int month = 1;
    for (int m = 2; m <= 12; ++m) {
        if (width(makeDate(2088, m, 1), "mmm") > width(makeDate(2088, month, 1), "mmm")) {
            month = m;
        }
    }
    int day = 22;
    for (int d = 23; d <= 28; ++d) {
        if (width(makeDate(2088, month, d), "ddd") > width(makeDate(2088, month, day), "ddd")) {
            day = d;
        }
    }
    return {makeDateTime(2088, month, day, 10, 58, 58), makeDateTime(2088, month, day, 22, 58, 58)};
}

// The widest text `textAt` gives.
template <typename TextAt>
int widestText(const QFontMetrics& metrics, const DateNames& names, TextAt textAt) {
    int widest = 0;
    for (const SerialDate moment : widestMoments(metrics, names)) {
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromStdString(textAt(moment))));
    }
    return widest;
}

// A label whose text changes every second but never outgrows its fixed size: the window's
// layout is then not worked out again at each new text.
template <typename TextAt>
QSize fixedSizeFor(const QLabel* label, const DateNames& names, TextAt textAt) {
    const QFontMetrics metrics(label->font());
    const int margin = metrics.averageCharWidth() * 2;
    return {widestText(metrics, names, textAt) + margin, metrics.height() + 2};
}

// Sizes the time labels for the widest text the present formats and fonts can produce.
void fitTimeLabels(Program& p) {
    MainWindow& mainWindow = *p.windows.main;
    const SlotTable gmt; // a table at offset 0: its texts are as wide as any
    const DateNames& names = p.patterns.dateNames;
    mainWindow.localTimeHeader->setFixedSize(
        fixedSizeFor(mainWindow.localTimeHeader, names,
                     [&](SerialDate t) { return systemTimeText(p.patterns, t); }));
    mainWindow.gmtTimeHeader->setFixedSize(
        fixedSizeFor(mainWindow.gmtTimeHeader, names,
                     [&](SerialDate t) { return gmtTimeText(p.patterns, gmt, t); }));
    // All rows share one font and one pattern.
    const QSize row = fixedSizeFor(mainWindow.rowTimes[0], names, [&](SerialDate t) {
        return rowTimeText(p.patterns, gmt, 0, t);
    });
    for (ClickLabel* time : mainWindow.rowTimes) {
        time->setFixedHeight(row.height());
    }
    mainWindow.timeColumnWidth = row.width();
    fitRowColumns(mainWindow);
}

} // namespace

DateNames translatedDateNames() {
    DateNames names;
    for (std::size_t i = 0; i < names.weekdays.size(); ++i) {
        names.weekdays[i] = calendarName(kWeekdayNames[i]);
    }
    for (std::size_t i = 0; i < names.months.size(); ++i) {
        names.months[i] = calendarName(kMonthNames[i]);
    }
    return names;
}

void buildFormatPatterns(Program& p) {
    applyFonts(p);
    buildPatternElements(p.patterns, p.setup);
    p.patterns.dateNames = translatedDateNames();
    fitTimeLabels(p);
}

void drawMainTimes(Program& p) {
    drawLocalClock(p);
    MainWindow& mainWindow = *p.windows.main;
    const SerialDate now = p.systemTime();
    const FormatPatterns& patterns = p.patterns;
    const SlotTable& table = p.world.slotTable;
    showTime(*mainWindow.localTimeHeader, patterns, now,
             [&] { return systemTimeText(patterns, now); });
    showTime(*mainWindow.gmtTimeHeader, patterns, gmtNow(table, now),
             [&] { return gmtTimeText(patterns, table, now); });
    for (int i = 0; i < kRowCount; ++i) {
        showTime(*mainWindow.rowTimes[static_cast<std::size_t>(i)], patterns,
                 slotTime(table, i, now), [&] { return rowTimeText(patterns, table, i, now); });
    }
}

void applyFonts(Program& p) {
    const QFont nameFont = sansSerifFont(8.25, p.setup.mainBold);
    const QFont timeFont = sansSerifFont(9.75, p.setup.mainBold);
    for (int i = 0; i < kRowCount; ++i) {
        p.windows.main->rowNames[static_cast<std::size_t>(i)]->setFont(nameFont);
        p.windows.main->rowTimes[static_cast<std::size_t>(i)]->setFont(timeFont);
    }
    applyClockFonts(p);
}

void applyRowColors(Program& p) {
    const ColorTable& colors = p.setup.colorTable;
    auto rowColors = [&](int row, int nameItem) {
        paint(p.windows.main->rowNames[static_cast<std::size_t>(row)],
              colors[static_cast<std::size_t>(nameItem)]);
        paint(p.windows.main->rowTimes[static_cast<std::size_t>(row)],
              colors[static_cast<std::size_t>(nameItem + 1)]);
    };
    for (int i = 0; i < kRowCount; ++i) {
        rowColors(i, i == p.world.slotTable.localSlot ? kColorLocalName : kColorRowName);
    }
    rowColors(p.setup.taskbarSlot, kColorTaskbarName);
}

void applyWindowColors(Program& p) {
    const ColorTable& colors = p.setup.colorTable;
    paint(p.windows.main->centralWidget(), {colors[kColorWindow].back, colors[kColorWindow].back});
    paint(p.windows.main->localTimeHeader, colors[kColorSystemTime]);
    paint(p.windows.main->gmtTimeHeader, colors[kColorSystemTime]);
}

} // namespace orvant
