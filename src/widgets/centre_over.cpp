#include "widgets/centre_over.h"

#include "platform/window_placement.h"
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

bool frameless(const QWidget& w) {
    return w.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The border the window manager has drawn around `w`; null while it has not said.
QMargins drawnBorder(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    const QRect client = w.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// The frame a window will have. A window not yet shown takes its size when it is. Until the
// window manager has framed it, its border is the one of the window it opens over; where that
// has none (a clock) or the window manager has not yet told it (a window just opened), the one
// of another framed window of the program's; failing those, over a clock, as wide as most
// window managers draw one.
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
        border = drawnBorder(*over);
        if (border.isNull() && !frameless(window)) {
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                if (w != &window && w->isVisible() && !frameless(*w) &&
                    w->windowType() != Qt::Popup && !drawnBorder(*w).isNull()) {
                    border = drawnBorder(*w);
                    break;
                }
            }
        }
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
// on top, or keeps the window on top when it cannot be and `mayStayOnTop`.
void placeClear(QWidget& window, const ExpectedFrame& expected, const QWidget* over,
                bool mayStayOnTop = true) {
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
    // Where no place is clear, the one the windows on top cover least.
    const std::optional<CoveredPlace> least =
        leastCoveredPlace(frame, area, onTopFrames(window, over));
    const bool clear = least && least->covered == 0;
    window.move((least ? least->corner : frame.topLeft()) + expected.insideOffset);
    if (mayStayOnTop && (!clear || (over != nullptr && over->isVisible() && staysOnTop(*over)))) {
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
        const bool modal = window->isModal();
        if (!window->isWindow() || window->windowType() == Qt::Popup ||
            (!modal && !window->property(kPlaceClearWhenShown).toBool()) ||
            window->property(kPlaced).toBool()) {
            return QObject::eventFilter(watched, event);
        }
        window->setProperty(kPlaced, true);
        const bool placedByOpener = window->testAttribute(Qt::WA_Moved);
        // The window's own show handling first: a message box takes its final size there.
        showing_ = window;
        QCoreApplication::sendEvent(window, event);
        showing_ = nullptr;
        place(*window, placedByOpener, modal);
        return true;
    }

private:
    static constexpr const char* kPlaced = "orvantPlaced";
    QObject* showing_ = nullptr;

    // A window that is not modal lives on beside the others: it is neither kept on top nor
    // made transient for the window it first opened over.
    static void place(QWidget& window, bool placedByOpener, bool modal) {
        const QWidget* over = window.parentWidget() != nullptr ? window.parentWidget()->window()
                                                               : QApplication::activeWindow();
        if (over == &window) {
            over = nullptr;
        }
        ExpectedFrame expected = expectedFrame(window, over);
        if (!placedByOpener && over != nullptr) {
            expected.frame.moveCenter(over->frameGeometry().center());
        }
        placeClear(window, expected, over, modal);
        if (modal && over != nullptr && window.parentWidget() == nullptr) {
            if (QWindow* handle = window.windowHandle()) {
                handle->setTransientParent(over->windowHandle());
            }
        }
    }
};

} // namespace

std::optional<CoveredPlace> leastCoveredPlace(const QRect& wanted, const QRect& area,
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
    // a window in the way, so these lines hold it. How much the windows cover changes its slope
    // only where an edge of the window meets an edge of one of them, or the area's: the least
    // covered place lies on those lines too.
    std::vector<int> xs{lowX, highX};
    std::vector<int> ys{lowY, highY};
    addCandidate(xs, std::clamp(wanted.left(), lowX, highX), lowX, highX);
    addCandidate(ys, std::clamp(wanted.top(), lowY, highY), lowY, highY);
    for (const QRect& r : onTop) {
        for (const int x : {r.right() + 1, r.left() - w, r.left(), r.right() + 1 - w}) {
            addCandidate(xs, x, lowX, highX);
        }
        for (const int y : {r.bottom() + 1, r.top() - h, r.top(), r.bottom() + 1 - h}) {
            addCandidate(ys, y, lowY, highY);
        }
    }
    for (std::vector<int>* lines : {&xs, &ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    std::optional<CoveredPlace> best;
    long long bestDistance = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect place(x, y, w, h);
            long long covered = 0;
            for (const QRect& r : onTop) {
                const QRect shared = r.intersected(place);
                covered += static_cast<long long>(shared.width()) * shared.height();
                if (best && covered > best->covered) {
                    break;
                }
            }
            const long long dx = x - wanted.left();
            const long long dy = y - wanted.top();
            const long long distance = dx * dx + dy * dy;
            if (!best || covered < best->covered ||
                (covered == best->covered && distance < bestDistance)) {
                best = CoveredPlace{QPoint(x, y), covered};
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
