#pragma once
// "Colors Separate Clocks": a text and a background colour for each of the nine clock windows,
// chosen from the palette. Every click is stored at once; a clock window takes its colours only
// from "Set Clock" (that clock) or "Done" (all nine), through the applier the dialog is given.

#include "appearance/color_dialog.h"
#include "program/layout_state.h"
#include "program/setup.h"

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace orvant {

class ClickLabel;

// Puts the stored colours of clock i (0 the local clock, 1 to 8) on its window.
using ClockColorApplier = std::function<void(int clock)>;

class ClockColorsDialog : public ColorDialog {
    Q_OBJECT
public:
    ClockColorsDialog(Program& program, ClockColorApplier applyClockColors, QWidget* parent);

    // The opening steps: every clock label in its colours, the local clock selected.
    void load();
    // The clock being edited, 0 to 8.
    int selectedClock() const { return selectedClock_; }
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

    ClockColorApplier applyClockColors_;
    int selectedClock_ = 0;

    // One label a clock in its colours, clicked to edit that clock: " Local", 1 to 8.
    std::array<ClickLabel*, kClockWindowCount> clockLabels_{};
    QLabel* clockNumber_ = nullptr;
    // The selected clock as its window shows it: the location's name over date and time.
    QFrame* previewFrame_ = nullptr;
    QLabel* previewLocation_ = nullptr;
    QLabel* previewDateTime_ = nullptr;
    QPushButton* setClockButton_ = nullptr;
};

// "Separate Clocks" under "Colors", and the local clock's "Colors" button: raises
// editWindowOpen and opens the dialog modally above all windows. When it closes the flag is
// cleared and the tick redraws every time.
ClockColorsDialog* openClockColors(Program& program, QWidget* parent,
                                   ClockColorApplier applyClockColors);

} // namespace orvant
