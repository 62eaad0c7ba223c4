// orvant_floor: a bare main window with a menu bar and twelve labels that follow the clock
// every second, on the same 207 ms tick and "only when the second changed" check as ORVANT.
// It shares no code with ORVANT, so it shows what Qt alone costs.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <array>
#include <ctime>

namespace {

constexpr int kLabelCount = 12;
constexpr int kTickMs = 207;

class FloorWindow : public QMainWindow {
public:
    FloorWindow() {
        setWindowTitle(QStringLiteral("floor"));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
        QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
        settings->addAction(QStringLiteral("&Local"));
        settings->addAction(QStringLiteral("&Colors"));
        menuBar()->addMenu(QStringLiteral("&Clocks"))->addAction(QStringLiteral("Clock &1"));
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

        auto* central = new QWidget(this);
        auto* grid = new QGridLayout(central);
        for (int i = 0; i < kLabelCount; ++i) {
            auto* label = new QLabel(central);
            label->setAlignment(Qt::AlignCenter);
            grid->addWidget(label, i % 6, i / 6);
            labels_[static_cast<std::size_t>(i)] = label;
        }
        setCentralWidget(central);
        resize(266, 315); // ORVANT's default main window size

        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { tick(); });
        timer->start(kTickMs);
        tick();
    }

private:
    void tick() {
        const std::time_t now = std::time(nullptr);
        if (now == lastSecond_) {
            return;
        }
        lastSecond_ = now;
        // Each row an hour apart, so that every label gets its own text as in ORVANT.
        for (int i = 0; i < kLabelCount; ++i) {
            const std::time_t moment = now + static_cast<std::time_t>(i) * 3600;
            std::tm parts{};
            localtime_r(&moment, &parts);
            char text[32];
            std::strftime(text, sizeof text, "%d %b  %H:%M:%S", &parts);
            labels_[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(text));
        }
    }

    std::array<QLabel*, kLabelCount> labels_{};
    std::time_t lastSecond_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return app.exec();
}
