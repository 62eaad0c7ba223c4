// orvant_floor: the least a Qt Widgets program of ORVANT's shape costs. A main window with a
// menu bar, a header and twelve rows, and nine small frameless always-on-top tool windows:
// 21 labels follow the clock every second (the header, the rows and eight of the small
// windows), on the plain 207 ms tick with the "only when the second changed" check. Every
// label has a fixed size, so a new text never lays a window out again. The windows have
// ORVANT's sizes and the labels its fonts (three sizes and weights; the local clock in bold),
// so that both paint the same pixels with the same glyphs. It shares no code with ORVANT, so
// it shows what Qt alone costs.
//
//   orvant_floor [--main-only] [--shift PIXELS]
//
// --main-only: the main window alone, 13 labels; --shift: every window that much to the right
// of ORVANT's places, so that the two programs side by side do not cover each other.

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <ctime>
#include <vector>

namespace {

constexpr int kRowCount = 12;
constexpr int kClockCount = 9; // window 0 shows its time to the minute, 1 to 8 to the second
constexpr int kTickMs = 207;
constexpr int kTwipsPerPixel = 15;

// ORVANT's window sizes, twips: the normal-sized clocks, the local one with its title line.
constexpr QSize kClockTwips(2085, 560);
constexpr QSize kLocalClockTwips(2720, 595);

QSize pixels(QSize twips) {
    return twips / kTwipsPerPixel;
}

QFont sansSerif(double points, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString timeText(const char* pattern, std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    char text[48];
    std::strftime(text, sizeof text, pattern, &parts);
    return QString::fromLatin1(text);
}

// A fixed size for the widest text `pattern` gives in any month and on any weekday.
void fixSize(QLabel* label, const char* pattern) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (int month = 0; month < 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            std::tm parts{};
            parts.tm_year = 188;
            parts.tm_mon = month;
            parts.tm_mday = day;
            parts.tm_hour = 22;
            parts.tm_min = 58;
            parts.tm_sec = 58;
            const std::time_t moment = std::mktime(&parts);
            widest = std::max(widest, metrics.horizontalAdvance(timeText(pattern, moment)));
        }
    }
    label->setFixedSize(widest + metrics.averageCharWidth() * 2, metrics.height() + 2);
}

struct TimedLabel {
    QLabel* label;
    const char* pattern;
    std::time_t offset; // seconds ahead of the computer's clock
};

class FloorWindow : public QMainWindow {
public:
    FloorWindow(std::vector<TimedLabel>& labels, int shift) {
        setWindowTitle(QStringLiteral("floor"));
        setFont(sansSerif(9.75, false));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
        QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
        settings->addAction(QStringLiteral("&Local"));
        settings->addAction(QStringLiteral("&Colors"));
        menuBar()->addMenu(QStringLiteral("&Clocks"))->addAction(QStringLiteral("Clock &1"));
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

        auto* central = new QWidget(this);
        auto* outer = new QVBoxLayout(central);
        auto* header = new QLabel(central);
        header->setAlignment(Qt::AlignCenter);
        outer->addWidget(header, 0, Qt::AlignHCenter);
        labels.push_back({header, "%a  %d %b %y   %H:%M:%S", 0});
        auto* grid = new QGridLayout;
        for (int i = 0; i < kRowCount; ++i) {
            auto* name = new QLabel(QStringLiteral("Row %1").arg(i + 1), central);
            auto* time = new QLabel(central);
            for (QLabel* label : {name, time}) {
                label->setAlignment(Qt::AlignCenter);
                label->setAutoFillBackground(true);
            }
            name->setFont(sansSerif(8.25, false));
            grid->addWidget(name, (i % 6) * 2, i / 6);
            grid->addWidget(time, (i % 6) * 2 + 1, i / 6);
            // Each row an hour apart, so that every label gets its own text as in ORVANT.
            labels.push_back({time, "%d %b  %H:%M:%S", static_cast<std::time_t>(i) * 3600});
        }
        outer->addLayout(grid);
        outer->addStretch(1);
        setCentralWidget(central);
        move(2350 / kTwipsPerPixel + shift, 1300 / kTwipsPerPixel);
        resize(4000 / kTwipsPerPixel, 4725 / kTwipsPerPixel); // ORVANT's arranged main window
    }
};

// A small clock: a name and a time, no title bar, no taskbar entry, above other windows.
QWidget* makeClock(int n, std::vector<TimedLabel>& labels, int shift) {
    auto* window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(pixels(n == 0 ? kLocalClockTwips : kClockTwips));
    window->setFont(sansSerif(9.75, n == 0));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* name = new QLabel(QStringLiteral("Clock %1").arg(n), window);
    auto* time = new QLabel(window);
    for (QLabel* label : {name, time}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    labels.push_back({time, n == 0 ? "%a  %d %b  %H:%M" : "%d %b  %H:%M:%S",
                      static_cast<std::time_t>(n) * 1800});
    if (n == 0) {
        window->move(6500 / kTwipsPerPixel + shift, 50 / kTwipsPerPixel);
    } else {
        window->move(100 / kTwipsPerPixel + shift, (1300 + 600 * (n - 1)) / kTwipsPerPixel);
    }
    return window;
}

class Ticker {
public:
    explicit Ticker(std::vector<TimedLabel>& labels) : labels_(labels) {
        for (const TimedLabel& t : labels_) {
            fixSize(t.label, t.pattern);
        }
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(kTickMs);
        tick();
    }

private:
    void tick() {
        const std::time_t now = std::time(nullptr);
        if (now == lastSecond_) {
            return;
        }
        lastSecond_ = now;
        for (const TimedLabel& t : labels_) {
            t.label->setText(timeText(t.pattern, now + t.offset));
        }
    }

    std::vector<TimedLabel>& labels_;
    QTimer timer_;
    std::time_t lastSecond_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool mainOnly = arguments.contains(QStringLiteral("--main-only"));
    const qsizetype shiftAt = arguments.indexOf(QStringLiteral("--shift"));
    const int shift =
        shiftAt > 0 && shiftAt + 1 < arguments.size() ? arguments[shiftAt + 1].toInt() : 0;
    std::vector<TimedLabel> labels;
    FloorWindow window(labels, shift);
    std::vector<QWidget*> clocks;
    if (!mainOnly) {
        for (int n = 0; n < kClockCount; ++n) {
            clocks.push_back(makeClock(n, labels, shift));
        }
    }
    Ticker ticker(labels);
    window.show();
    for (QWidget* clock : clocks) {
        clock->show();
    }
    const int result = app.exec();
    for (QWidget* clock : clocks) {
        clock->close();
    }
    return result;
}
