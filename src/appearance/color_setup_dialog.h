#pragma once
// "Color Setup": the main window's eight colour pairs, previewed and changed with the palette.
// Every change is stored in the colour table at once; "Set New Colors" puts the table on the
// main window, "Done" only closes.

#include "program/setup.h"

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvant {

class ClickLabel;
class ColorChoice;
class Program;

class ColorSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColorSetupDialog(Program& program, QWidget* parent);

    QFrame* Frame3 = nullptr;
    std::array<ClickLabel*, kColorItemCount> setcol{};
    std::array<QLabel*, kColorItemCount> stext{};
    ClickLabel* hintergrund = nullptr;
    ClickLabel* textfarbe = nullptr;
    QLabel* colorwahl = nullptr;
    std::array<ClickLabel*, kPaletteSize> col{};
    QPushButton* setdefault = nullptr;
    QPushButton* bn_newcolors = nullptr;
    QPushButton* done = nullptr;
    ClickLabel* help = nullptr;
    ClickLabel* help2 = nullptr;
    QGroupBox* helpcolor = nullptr;
    std::array<QLabel*, 6> lab{};

    // The item being edited, 0 to 7.
    int selectedColorItem = 0;

    // The opening steps: every item in its colours, background chosen, item 0 selected.
    void load();
    void selectItem(int item);
    void paletteClicked(int color);
    void setNewColors();
    void setDefaultColors();
    // The prompt after the shared text/background choice, which the clock colour dialog may
    // have changed meanwhile.
    void showPaletteTarget();

private:
    void build();
    QWidget* buildItems();
    QWidget* buildHelp();
    void showHelp(bool shown);
    void paintItem(int item);

    Program& program_;
    ColorChoice* choice_ = nullptr;
};

// "Main Window" under "Colors": opens the dialog, modeless and above all windows; while one is
// open, brings that one forward.
ColorSetupDialog* openMainColors(Program& program);

} // namespace orvant
