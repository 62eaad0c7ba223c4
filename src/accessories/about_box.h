#pragma once
// The about box: the product and its version, the Qt it runs on, a notice of the project, and a
// small game of five pictures that change places when clicked. The closing picture, in the
// middle of the opening layout, closes the box; Escape and the window manager's close do so at
// any moment.
// The main window is hidden while the box is open.

#include "accessories/about_game.h"

#include <QWidget>
#include <array>

class QLabel;

namespace orvant {

class ClickLabel;
class Program;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(Program& program);

    // The opening steps: the main window goes, the pictures take their opening places.
    void load();

protected:
    // Every close shows the main window again and lets the tick redraw.
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void showLayout(const PictureLayout& layout);
    void movingPictureClicked();

    Program& program_;
    // Where to report a problem, filled in when the box opens.
    QLabel* contactBox_ = nullptr;
    // Indexed by AboutPicture.
    std::array<ClickLabel*, kPictureCount> pictures_{};
    PictureLayout layout_;
};

// Opens the about box, modeless; while one is open, brings that one forward.
AboutBox* openAboutBox(Program& program);

} // namespace orvant
