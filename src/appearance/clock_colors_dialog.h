#pragma once
// "Colors Separate Clocks": a text and a background colour for each of the nine clock windows,
// chosen from the palette. Every click is stored at once; a clock window takes its colours only
// from "Set Clock" (that clock) or "Done" (all nine), through the applier the dialog is given.

#include "program/setup.h"

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace orvant {

class ClickLabel;
class ColorChoice;
class Program;

// Puts the stored colours of clock i (0 the local clock, 1 to 8) on its window.
using ClockColorApplier = std::function<void(int clock)>;

class ClockColorsDialog : public QDialog {
    Q_OBJECT
public:
    ClockColorsDialog(Program& program, ClockColorApplier applyClockColors, QWidget* parent);

    QLabel* Label1 = nullptr;
    std::array<ClickLabel*, 9> fm_clock{};
    QLabel* Label2 = nullptr;
    QLabel* clnummer = nullptr;
    QFrame* c_frame = nullptr;
    QLabel* ortlabel = nullptr;
    QLabel* displaylabel = nullptr;
    QLabel* stext7 = nullptr;
    ClickLabel* hintergrund = nullptr;
    ClickLabel* textfarbe = nullptr;
    QLabel* colorwahl = nullptr;
    std::array<ClickLabel*, kPaletteSize> col{};
    QPushButton* setcolors = nullptr;
    QPushButton* done = nullptr;

    // The clock being edited, 0 to 8.
    int selectedClock = 0;

    // The opening steps: every clock label in its colours, the local clock selected.
    void load();
    void selectClock(int clock);
    void paletteClicked(int color);
    // "Done": every clock takes its colours, then the dialog closes.
    void finish();
    // Escape and the window manager's close are "Done": there is no other way out.
    void reject() override;

private:
    void build();
    QWidget* buildClockLabels();
    QWidget* buildPreview();
    void paintPreview(PaletteIndex text, PaletteIndex back);

    Program& program_;
    ClockColorApplier applyClockColors_;
    ColorChoice* choice_ = nullptr;
};

// "Separate Clocks" under "Colors", and the local clock's "Colors" button: raises
// editWindowOpen and opens the dialog modally above all windows. When it closes the flag is
// cleared and the tick redraws every time.
ClockColorsDialog* openClockColors(Program& program, QWidget* parent,
                                   ClockColorApplier applyClockColors);

} // namespace orvant
