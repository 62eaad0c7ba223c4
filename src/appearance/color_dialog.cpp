#include "appearance/color_dialog.h"

#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"

namespace orvant {

namespace {

// A fixed window without minimise, maximise or close box. A dialog of the main window stands
// for it and gets no taskbar entry of its own; as a tool window, it would share the main
// window's keys, and F1 there would open no help at all.
constexpr Qt::WindowFlags kColorDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                              Qt::MSWindowsFixedSizeDialogHint;

} // namespace

ColorDialog::ColorDialog(Program& program, QWidget* parent)
    : QDialog(parent, kColorDialogFlags), program_(program) {
    addHelpKey(this, program_.platform, helppage::colors);
    setFont(sansSerifFont(8.25, true));
    paintColors(*this, kBlack, kWhite);
}

} // namespace orvant
