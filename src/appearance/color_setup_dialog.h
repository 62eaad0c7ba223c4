#pragma once
// "Color Setup": the main window's eight colour pairs, previewed and changed with the palette.
// Every change is stored in the colour table at once; "Set New Colors" puts the table on the
// main window, "Done" only closes.

#include "appearance/color_dialog.h"
#include "program/setup.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;

namespace orvant {

class ClickLabel;

class ColorSetupDialog : public ColorDialog {
    Q_OBJECT
public:
    explicit ColorSetupDialog(Program& program, QWidget* parent);

    // The opening steps: every item in its colours, background chosen, item 0 selected.
    void load();
    // The item being edited, 0 to 7.
    int selectedItem() const { return selectedItem_; }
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

    int selectedItem_ = 0;

    // The frame around the item labels takes the window's background colour.
    QFrame* itemFrame_ = nullptr;
    // Each item's caption in its own colours, clicked to edit the item.
    std::array<ClickLabel*, kColorItemCount> itemLabels_{};
    // What each item colours, enabled for the item being edited.
    std::array<QLabel*, kColorItemCount> itemDescriptions_{};
    QPushButton* defaultColorsButton_ = nullptr;
    QPushButton* setNewColorsButton_ = nullptr;
    // The question mark that opens the help, and the cross that closes it.
    ClickLabel* openHelpButton_ = nullptr;
    ClickLabel* closeHelpButton_ = nullptr;
    QGroupBox* helpBox_ = nullptr;
    std::array<QLabel*, 6> helpLines_{};
};

// "Main Window" under "Colors": opens the dialog, modeless and above all windows; while one is
// open, brings that one forward.
ColorSetupDialog* openMainColors(Program& program);

} // namespace orvant
