#include "widgets/centre_over.h"

#include "widgets/screen_place.h"
#include "widgets/window_top.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace orvant {

namespace {

// The frame a window will have. A window not yet shown takes its size when it is; until the
// window manager has framed it, its border is guessed from the window it opens over, or, over
// a window without a frame (a clock), taken as wide as most window managers draw one.
struct ExpectedFrame {
    QRect frame;
    // Where the window's inside stands in its frame while the window manager has not framed it
    // yet: until then Qt places the inside, not the frame, at the position it is given.
    QPoint insideOffset;
};

ExpectedFrame expectedFrame(const QWidget& window, const QWidget* over) {
    const QSize inside =
        window.isVisible() ? window.size() : window.size().expandedTo(window.sizeHint());
    const QRect known = window.frameGeometry();
    if (known != window.geometry()) {
        return {QRect(known.topLeft(), known.size() - window.size() + inside), QPoint()};
    }
    QMargins border;
    if (over != nullptr) {
        const QRect frame = over->frameGeometry();
        const QRect client = over->geometry();
        border = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
        const auto frameless = [](const QWidget& w) {
            return w.windowFlags().testFlag(Qt::FramelessWindowHint);
        };
        if (border.isNull() && frameless(*over) && !frameless(window)) {
            border = QMargins(kGuessedBorder, kTitleStripHeight, kGuessedBorder, kGuessedBorder);
        }
    }
    return {QRect(window.pos(), inside.grownBy(border)), QPoint(border.left(), border.top())};
}

bool staysOnTop(const QWidget& w) {
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Shown windows kept on top that a dialog must not open under: the clocks, not other dialogs,
// the window the dialog came from, or the dialog itself.
QList<QRect> onTopFrames(const QWidget& window, const QWidget* over) {
    QList<QRect> frames;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w == over || !w->isVisible() || w->isMinimized() || !staysOnTop(*w) ||
            w->windowType() == Qt::Dialog || w->windowType() == Qt::Popup) {
            continue;
        }
        frames << w->frameGeometry();
    }
    return frames;
}

void addCandidate(std::vector<int>& values, int value, int low, int high) {
    if (value >= low && value <= high) {
        values.push_back(value);
    }
}

// Keeps `frame` (where `window` is to stand) in the screen's free area and clear of the windows
// on top, or keeps the window on top when it cannot be.
void placeClear(QWidget& window, const ExpectedFrame& expected, const QWidget* over) {
    QRect frame = expected.frame;
    const QScreen* screen = over != nullptr ? over->screen() : window.screen();
    if (screen == nullptr) {
        window.move(frame.topLeft() + expected.insideOffset);
        return;
    }
    const QRect area = screen->availableGeometry();
    frame.moveLeft(std::clamp(frame.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height())));
    const std::optional<QPoint> clear = clearPlace(frame, area, onTopFrames(window, over));
    window.move(clear.value_or(frame.topLeft()) + expected.insideOffset);
    if (!clear || (over != nullptr && over->isVisible() && staysOnTop(*over))) {
        setStaysOnTop(&window, true);
    }
}

class ModalPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched == showing_ || !watched->isWidgetType()) {
            return QObject::eventFilter(watched, event);
        }
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || window->windowType() == Qt::Popup ||
            window->property(kPlaced).toBool()) {
            return QObject::eventFilter(watched, event);
        }
        window->setProperty(kPlaced, true);
        const bool placedByOpener = window->testAttribute(Qt::WA_Moved);
        // The window's own show handling first: a message box takes its final size there.
        showing_ = window;
        QCoreApplication::sendEvent(window, event);
        showing_ = nullptr;
        place(*window, placedByOpener);
        return true;
    }

private:
    static constexpr const char* kPlaced = "orvantPlaced";
    QObject* showing_ = nullptr;

    static void place(QWidget& window, bool placedByOpener) {
        const QWidget* over = window.parentWidget() != nullptr ? window.parentWidget()->window()
                                                               : QApplication::activeWindow();
        if (over == &window) {
            over = nullptr;
        }
        if (placedByOpener) {
            placeClear(window, expectedFrame(window, over), over);
        } else {
            centreOver(window, over);
        }
        if (over != nullptr && window.parentWidget() == nullptr) {
            if (QWindow* handle = window.windowHandle()) {
                handle->setTransientParent(over->windowHandle());
            }
        }
    }
};

} // namespace

std::optional<QPoint> clearPlace(const QRect& wanted, const QRect& area,
                                 const QList<QRect>& onTop) {
    const int w = wanted.width();
    const int h = wanted.height();
    const int lowX = area.left();
    const int highX = area.right() + 1 - w;
    const int lowY = area.top();
    const int highY = area.bottom() + 1 - h;
    if (highX < lowX || highY < lowY) {
        return std::nullopt;
    }
    // The nearest free corner either is the wanted one (kept in the area) or touches an edge of
    // a window in the way, so these lines hold it.
    std::vector<int> xs;
    std::vector<int> ys;
    addCandidate(xs, std::clamp(wanted.left(), lowX, highX), lowX, highX);
    addCandidate(ys, std::clamp(wanted.top(), lowY, highY), lowY, highY);
    for (const QRect& r : onTop) {
        addCandidate(xs, r.right() + 1, lowX, highX);
        addCandidate(xs, r.left() - w, lowX, highX);
        addCandidate(ys, r.bottom() + 1, lowY, highY);
        addCandidate(ys, r.top() - h, lowY, highY);
    }
    std::optional<QPoint> best;
    long long bestDistance = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect place(x, y, w, h);
            if (std::any_of(onTop.begin(), onTop.end(),
                            [&](const QRect& r) { return r.intersects(place); })) {
                continue;
            }
            const long long dx = x - wanted.left();
            const long long dy = y - wanted.top();
            const long long distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

void centreOver(QWidget& window, const QWidget* over) {
    ExpectedFrame expected = expectedFrame(window, over);
    if (over != nullptr) {
        expected.frame.moveCenter(over->frameGeometry().center());
    }
    placeClear(window, expected, over);
}

void placeModalWindows(QObject& application) {
    static constexpr const char* kName = "modalPlacer";
    if (application.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) ==
        nullptr) {
        auto* placer = new ModalPlacer(&application);
        placer->setObjectName(QLatin1String(kName));
        application.installEventFilter(placer);
    }
}

} // namespace orvant
