/*
 * Shows the current settings and asks whether to save them, either as a plain save or as the
 * question before quitting. openSaveDialog makes the dialog, load fills it from the program, and a
 * button or a close passes through answer, whose value becomes the dialog's result. The finished
 * handler then gives that result to the caller's callback. askingToSaveOnQuit must be set before
 * opening, because load reads it to choose between the two forms.
 */
#include "app/save_setup_dialog.h"

#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "ui_save_setup_dialog.h"
#include "widgets/help_key.h"
#include "widgets/palette.h"
#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/title_room.h"
#include "widgets/typeface.h"
#include "widgets/window_top.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace orvant {

namespace {

// Free functions have no tr() of their own, so the class's translation context is spelled out. The
// source strings are lookup keys, spaces included.
QString text(const char* source) {
    return QCoreApplication::translate("orvant::SaveSetupDialog", source);
}

QString onOff(bool on) {
    return on ? text(" on ") : text(" off ");
}

QString yesNo(bool yes) {
    return yes ? text(" yes ") : text(" no ");
}

// Fills the six places in order: 0,0,0 on 255,255,0 gives "color: rgb(0,0,0); background:
// rgb(255,255,0);".
QString colourSheet(PaletteIndex text, PaletteIndex back) {
    const Rgb t = paletteRgb(text);
    const Rgb b = paletteRgb(back);
    return QStringLiteral("color: rgb(%1,%2,%3); background: rgb(%4,%5,%6);")
        .arg(t.red)
        .arg(t.green)
        .arg(t.blue)
        .arg(b.red)
        .arg(b.green)
        .arg(b.blue);
}

} // namespace

SaveSetupDialog::SaveSetupDialog(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::SaveSetupDialog>()), program_(program) {
    ui_->setupUi(this);
    addHelpKey(this, program_.platform, helppage::saveSetup);
    setFont(sansSerifFont(8.25, true));
    paintWindow(*this, kBlack, kWhite);

    const Ui::SaveSetupDialog& ui = *ui_;
    // The values in the palette's black on yellow, which a .ui file cannot name.
    const QString valueLook = colourSheet(kBlack, kYellow);
    for (QLabel* value :
         {ui.LocalTZ, ui.icondisplay, ui.Timedisplay, ui.showint, ui.isound, ui.asound, ui.lb_top,
          ui.spos, ui.auto_change, ui.local_dst, ui.lb_cal, ui.newcol}) {
        value->setStyleSheet(valueLook);
    }
    // Wide enough for the longer of its two titles.
    ui.outer->addStrut(
        std::max(titleRoom(tr("ORVANT: Save Setup")), titleRoom(tr("ORVANT: QUIT"))));
    for (QPushButton* button : {ui.saveyes, ui.saveno, ui.cancel}) {
        pressOnReturn(button);
    }
    connect(ui.saveyes, &QPushButton::clicked, this, [this] { answer(kSaveYes); });
    // "No" still goes on with quitting: the setup is not saved, though endProgram writes the
    // layout when savePositions is on.
    connect(ui.saveno, &QPushButton::clicked, this, [this] { answer(kSaveQuit); });
    connect(ui.cancel, &QPushButton::clicked, this, [this] { answer(kSaveCancel); });
}

SaveSetupDialog::~SaveSetupDialog() = default;

void SaveSetupDialog::load() {
    const Program& p = program_;
    const Setup& s = p.setup;
    const bool quitting = p.askingToSaveOnQuit;
    const Ui::SaveSetupDialog& ui = *ui_;
    // A plain save has nothing to go on to without saving, so it offers just yes and cancel.
    ui.saveno->setVisible(quitting);
    setWindowTitle(quitting ? tr("ORVANT: QUIT") : tr("ORVANT: Save Setup"));

    ui.LocalTZ->setText(QString::fromStdString(p.world.localZoneName));
    ui.icondisplay->setText(s.taskbarTime ? QString::fromStdString(p.taskbarRowCaption)
                                          : tr("disabled"));
    ui.Timedisplay->setText(s.hourMode == HourClock::TwentyFour ? tr("24 Hour Clock")
                                                                : tr("12 Hour Clock"));
    // An interval of 0, at which the tick never shows the clocks, reads "0 min".
    ui.showint->setText(tr("%1 min").arg(s.showInterval));
    ui.isound->setText(onOff(s.intervalSound));
    ui.asound->setText(onOff(s.alarmSound));
    ui.lb_top->setText(yesNo(s.alarmOnTop));
    ui.spos->setText(yesNo(s.savePositions));
    ui.auto_change->setText(onOff(s.autoChange));
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    // Both must hold: a place with rule 0 shows "no" even if localDstNow is set.
    ui.local_dst->setText(yesNo(local.dstRule != 0 && s.localDstNow));
    ui.lb_cal->setText(QString::fromStdString(s.userProgram));
    ui.newcol->setVisible(p.newMainColors);
}

void SaveSetupDialog::answer(SaveAnswer chosen) {
    done(chosen);
}

// Escape and the close button end here. QDialog's own reject would finish with its general code 0
// instead of a SaveAnswer.
void SaveSetupDialog::reject() {
    answer(kSaveCancel);
}

SaveSetupDialog* openSaveDialog(Program& p, std::function<void(SaveAnswer)> done) {
    // A dialog already open comes forward with the text and callback it was opened with.
    if (SaveSetupDialog* open = p.windows.saveDialog) {
        open->raise();
        open->activateWindow();
        return open;
    }
    editWindowOpened(p);
    auto* dialog = new SaveSetupDialog(p, p.windows.main);
    p.windows.saveDialog = dialog;
    dialog->load();
    // Blocks the other windows, yet show() returns at once; the answer arrives later through the
    // callback.
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [&p, dialog, done = std::move(done)](int result) {
                         editWindowClosed(p);
                         // Makes the minute work run at the next new second, where a summer-time
                         // change that waited for editing windows is taken up.
                         p.tick.lastMinute = kForceMinute;
                         // Cleared before the callback, which may end the program or open the
                         // dialog anew. The deletion is deferred because the dialog is still
                         // sending this signal.
                         p.windows.saveDialog = nullptr;
                         dialog->deleteLater();
                         done(static_cast<SaveAnswer>(result));
                     });
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
