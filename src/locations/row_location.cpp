#include "locations/row_location.h"

#include "locations/location_setup_dialog.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "mainwin/row_names.h"
#include "program/program.h"

namespace orvant {

namespace {

// The times again after a row's location was (or was not) changed; the local row is taken as
// the local zone again, without a question.
void redrawAfterRowLocation(Program& p, int row) {
    if (row == p.world.slotTable.localSlot) {
        selectLocal(p, row, LocalChange::Quiet);
    } else {
        p.updateOffsetsNow();
        drawMainTimes(p);
    }
}

// `undoClick`: the double-click's first click chose the row as the taskbar row; that is undone.
void rowLocationChosen(Program& p, int row, const std::optional<ChosenLocation>& chosen,
                       bool undoClick) {
    if (chosen) {
        giveRowLocation(p, row, *chosen);
    } else {
        redrawAfterRowLocation(p, row);
    }
    if (undoClick) {
        selectTaskbarRow(p, p.previousTaskbarSlot);
    }
    p.windows.main->unsetCursor();
}

void openRowLocation(Program& p, int row, bool undoClick) {
    if (row == p.world.slotTable.localSlot && !confirmLocalChange(p)) {
        if (undoClick) {
            selectTaskbarRow(p, p.previousTaskbarSlot);
        }
        return;
    }
    p.windows.main->setCursor(Qt::WaitCursor);
    openLocationSetup(p, p.windows.main,
                      [&p, row, undoClick](const std::optional<ChosenLocation>& chosen) {
                          rowLocationChosen(p, row, chosen, undoClick);
                      });
}

} // namespace

void giveRowLocation(Program& p, int row, const ChosenLocation& chosen) {
    MainWindow& form = *p.windows.main;
    setRowName(form, row, QString::fromStdString(chosen.name));
    assignLocation(p.world.slotTable.slot[static_cast<std::size_t>(row)], chosen);
    form.refreshMenuEntries();
    // A special-dates city saved in an earlier year takes this year's days now, not at the next
    // day change.
    refreshSlotRuleDates(p.world.slotTable, p.world.ruleDates, p.systemTime());
    redrawAfterRowLocation(p, row);
}

void chooseRowLocation(Program& p, int row) {
    openRowLocation(p, row, true);
}

void chooseRowLocationFromMenu(Program& p, int row) {
    openRowLocation(p, row, false);
}

} // namespace orvant
