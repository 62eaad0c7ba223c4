#include "mainwin/main_window_place.h"

#include "mainwin/main_window.h"
#include "program/program.h"
#include "program/twips.h"
#include "widgets/screen_place.h"
#include "widgets/window_top.h"

namespace orvant {

void rememberMainGeometry(Program& p) {
    // pos() is the frame's corner, which move() takes; size() the inside, which resize() takes:
    // a window comes back exactly as it was left.
    LayoutState& l = p.layout;
    const MainWindow& form = *p.windows.main;
    rememberPixels(l.mainTop, form.pos().y());
    rememberPixels(l.mainLeft, form.pos().x());
    rememberPixels(l.mainWidth, form.width());
    rememberPixels(l.mainHeight, form.height());
}

void applyMainGeometry(Program& p) {
    const LayoutState& l = p.layout;
    MainWindow& form = *p.windows.main;
    form.resize(twipsToPixels(l.mainWidth), twipsToPixels(l.mainHeight));
    // Twips are logical pixels at every scale: a place saved at a smaller scale may now lie
    // mostly off the screen, and is brought wholly onto it, with room for the border and title
    // bar that the window manager adds once the window is shown.
    QSize frame = form.frameGeometry().size();
    if (!form.isVisible()) {
        frame = form.size() + QSize(2 * kGuessedBorder, kTitleStripHeight + kGuessedBorder);
    }
    form.move(placeOnPresentScreens(
        QRect(QPoint(twipsToPixels(l.mainLeft), twipsToPixels(l.mainTop)), frame)));
    if (l.mainWindowState == MainWindowState::Minimised) {
        form.setWindowState(Qt::WindowMinimized);
    }
}

void takeArrangedMainPlace(LayoutState& l) {
    l.mainTop = kArrangedMainTop;
    l.mainLeft = kArrangedMainLeft;
    l.mainWidth = kArrangedMainWidth;
    l.mainHeight = kArrangedMainHeight;
}

void arrangeMainWindow(Program& p) {
    LayoutState& l = p.layout;
    takeArrangedMainPlace(l);
    if (p.windows.main != nullptr) {
        p.windows.main->setWindowState(p.windows.main->windowState() & ~Qt::WindowMinimized);
        p.windows.main->resize(twipsToPixels(l.mainWidth), twipsToPixels(l.mainHeight));
        p.windows.main->move(twipsToPixels(l.mainLeft), twipsToPixels(l.mainTop));
    }
}

void applyMainStayOnTop(Program& p) {
    setStaysOnTop(p.windows.main, p.layout.stayOnTop[kMainWindowTopIndex]);
}

} // namespace orvant
