#include "locations/row_location.h"

#include "locations/form4.h"
#include "mainwin/form1.h"
#include "mainwin/local_zone.h"
#include "mainwin/main_display.h"
#include "mainwin/row_names.h"
#include "program/program.h"

namespace orvant {

namespace {

void rowLocationChosen(Program& p, int row, const std::optional<ChosenLocation>& chosen) {
    Form1& form = *p.form1;
    const auto r = static_cast<std::size_t>(row);
    if (chosen) {
        setRowName(form, row, QString::fromStdString(chosen->name));
        assignLocation(p.slotTable.slot[r], *chosen);
        form.refreshMenuEntries();
        // A special-dates city saved in an earlier year takes this year's days now, not at the
        // next day change.
        refreshSlotRuleDates(p.slotTable, p.ruleDates, p.systemTime());
        p.setupChanged = 1;
    }
    if (row == p.slotTable.localSlot) {
        p.quietLocalChange = 1;
        selectLocal(p, row);
        p.quietLocalChange = 0;
    } else {
        p.updateOffsetsNow();
        drawMainTimes(p);
    }
    selectTaskbarRow(p, p.previousTaskbarSlot);
    form.unsetCursor();
}

} // namespace

void chooseRowLocation(Program& p, int row) {
    if (row == p.slotTable.localSlot && !confirmLocalChange(p)) {
        selectTaskbarRow(p, p.previousTaskbarSlot);
        return;
    }
    p.form1->setCursor(Qt::WaitCursor);
    openLocationSetup(p, p.form1, [&p, row](const std::optional<ChosenLocation>& chosen) {
        rowLocationChosen(p, row, chosen);
    });
}

} // namespace orvant
