/*
 * Shows the current setup in a dialog and asks whether to save it. openSaveDialog creates the
 * dialog, fills it through load and shows it without waiting. Each button, and closing the window,
 * ends in answer, which records the choice in the program and finishes the dialog. The finished
 * handler then clears the program's pointer to it and hands the choice to the caller's callback.
 * The dialog itself writes no file.
 */
#include "storage/save_setup_dialog.h"

#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/named_controls.h"
#include "widgets/palette.h"
#include "widgets/palette_color.h"
#include "widgets/title_room.h"
#include "widgets/ui_fonts.h"
#include "widgets/window_top.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

// Only 1 counts as on; any other value, -1 included, reads as off.
QString onOff(std::int16_t value) {
    return value == 1 ? QStringLiteral(" on ") : QStringLiteral(" off ");
}

QString yesNo(std::int16_t value) {
    return value == 1 ? QStringLiteral(" yes ") : QStringLiteral(" no ");
}

// The places %1 to %6 are filled in rising order by the chained arg calls, so the text colour must
// come first and the background second.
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

// CustomizeWindowHint drops the default window decorations, so only the title and close button
// named here are asked for. The title set below holds only until load replaces it.
SaveSetupDialog::SaveSetupDialog(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName(QStringLiteral("saveinfo"));
    addHelpKey(this, program_.platform, helppage::saveSetup);
    setWindowTitle(QStringLiteral("Save to Config File"));
    setFont(sansSerifFont(8.25, true));
    paintWindow(*this, kBlack, kWhite);
    build();
}

// Called once, from the constructor. The value labels start empty, and load needs them all to
// exist.
void SaveSetupDialog::build() {
    auto* outer = new QVBoxLayout(this);
    Label1 = namedLabel(this, "Label1", QStringLiteral("Current Setup"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label1);

    auto* summary = new QGridLayout;
    summary->setHorizontalSpacing(8);
    const QString valueLook = colourSheet(kBlack, kYellow);
    int line = 0;
    // Adds one row of caption and value and returns the value label for load to fill. The row
    // counter is captured by reference, so the ten calls below take rows 0 to 9 in the order they
    // are written.
    auto addLine = [&](const char* labelName, const QString& caption, const char* valueName) {
        auto* label = namedLabel(this, labelName, caption);
        auto* value = namedLabel(this, valueName, QString());
        value->setStyleSheet(valueLook);
        value->setFrameShape(QFrame::Box);
        summary->addWidget(label, line, 0);
        summary->addWidget(value, line, 1);
        ++line;
        return value;
    };
    LocalTZ = addLine("Label2", QStringLiteral("Local Time Zone"), "LocalTZ");
    icondisplay = addLine("Label3", QStringLiteral("Taskbar Time for"), "icondisplay");
    Timedisplay = addLine("Label4", QStringLiteral("Time Display"), "Timedisplay");
    showint = addLine("Label7", QStringLiteral("ShowInterval"), "showint");
    isound = addLine("Label10", QStringLiteral("Interval Sound"), "isound");
    asound = addLine("Label11", QStringLiteral("Alarm Sound"), "asound");
    lb_top = addLine("Label13", QStringLiteral("Alarm always top"), "lb_top");
    spos = addLine("Label12", QStringLiteral("Save Positions"), "spos");
    auto_change = addLine("Label5", QStringLiteral("Autochange"), "auto_change");
    local_dst = addLine("Label8", QStringLiteral("Local DST now"), "local_dst");
    outer->addLayout(summary);

    // The user program's command line may be long: it stands below its label.
    outer->addWidget(namedLabel(this, "Label9", QStringLiteral("User Program : ")));
    lb_cal = namedLabel(this, "lb_cal", QString());
    lb_cal->setStyleSheet(valueLook);
    lb_cal->setFrameShape(QFrame::Box);
    lb_cal->setWordWrap(true);
    outer->addWidget(lb_cal);

    newcol = namedLabel(this, "newcol", QStringLiteral(" New Main Program Colors "));
    newcol->setStyleSheet(colourSheet(kBlack, kYellow));
    newcol->setAlignment(Qt::AlignCenter);
    outer->addWidget(newcol);

    Label6 = namedLabel(this, "Label6", QStringLiteral("Save setup to ORVANT.CFG  ?"));
    Label6->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label6);

    auto* buttons = new QHBoxLayout;
    saveyes = namedButton(this, "saveyes", QStringLiteral("Save"));
    // Enter therefore saves.
    saveyes->setDefault(true);
    saveno = namedButton(this, "saveno", QStringLiteral("Quit"));
    cancel = namedButton(this, "cancel", QStringLiteral("Cancel"));
    for (QPushButton* button : {saveyes, saveno, cancel}) {
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // Wide enough for the longer of its two titles.
    outer->addStrut(titleRoom(QStringLiteral("ORVANT: Save Setup")));
    // The dialog keeps to the size its contents ask for, so it shrinks or grows when load hides or
    // shows a button or label, and the user can't resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(saveyes, &QPushButton::clicked, this, [this] { answer(kSaveYes); });
    connect(saveno, &QPushButton::clicked, this, [this] { answer(kSaveQuit); });
    connect(cancel, &QPushButton::clicked, this, [this] { answer(kSaveCancel); });
}

// Copies the program's state into the labels and changes nothing in the program. It runs once per
// opening, so the values shown are those of that moment.
void SaveSetupDialog::load() {
    const Program& p = program_;
    const Setup& s = p.setup;
    const bool quitting = p.quitMode != 0;
    // Leaving without saving is offered only while the program is quitting; otherwise the choice
    // is Save or Cancel.
    saveno->setVisible(quitting);
    setWindowTitle(quitting ? QStringLiteral("ORVANT: QUIT")
                            : QStringLiteral("ORVANT: Save Setup"));

    LocalTZ->setText(QString::fromStdString(p.localZoneName));
    icondisplay->setText(s.taskbarTime == 1 ? QString::fromStdString(p.taskbarRowCaption)
                                            : QStringLiteral("disabled"));
    Timedisplay->setText(s.hourMode != 0 ? QStringLiteral("24 Hour Clock")
                                         : QStringLiteral("12 Hour Clock"));
    showint->setText(QString::number(s.showInterval) + QStringLiteral(" min"));
    isound->setText(onOff(s.intervalSound));
    asound->setText(onOff(s.alarmSound));
    lb_top->setText(yesNo(s.alarmOnTop));
    spos->setText(yesNo(s.savePositions));
    auto_change->setText(onOff(s.autoChange));
    // localSlot must be a valid index into the slot table, since it is used here without a check.
    const LocationSlot& local = p.slotTable.slot[static_cast<std::size_t>(p.slotTable.localSlot)];
    // A place with no summer-time rule (dstRule 0) shows "no" even if localDstNow is still 1.
    local_dst->setText(yesNo(local.dstRule == 0 ? std::int16_t{0} : s.localDstNow));
    lb_cal->setText(QString::fromStdString(s.userProgram));
    newcol->setVisible(p.newMainColors == 1);
}

// The answer is stored before done, because done emits finished at once and the callback may
// already look at saveAnswer.
void SaveSetupDialog::answer(SaveAnswer chosen) {
    program_.saveAnswer = chosen;
    done(chosen);
}

// Escape and the window's close button arrive here. Without this override they would finish the
// dialog with Qt's own Rejected code and leave saveAnswer at its earlier value.
void SaveSetupDialog::reject() {
    answer(kSaveCancel);
}

// At most one of these dialogs is open. A further call only brings it to the front and returns it:
// its values aren't reloaded, and the new `done` is not kept or called.
SaveSetupDialog* openSaveDialog(Program& p, std::function<void(SaveAnswer)> done) {
    if (SaveSetupDialog* open = p.saveDialog) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // Paired with editWindowClosed in the finished handler.
    editWindowOpened(p);
    auto* dialog = new SaveSetupDialog(p, p.mainWindow);
    p.saveDialog = dialog;
    dialog->load();
    // Must be set before show, as a change of modality has no effect on a visible window.
    dialog->setWindowModality(Qt::ApplicationModal);
    // `p` is captured by reference and must outlive the dialog, while `done` is moved in because
    // this function returns before the user answers.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [&p, dialog, done = std::move(done)](int result) {
                         editWindowClosed(p);
                         p.tick.lastMinute = kForceMinute;
                         // Cleared before `done` runs, so the callback can open a new dialog
                         // instead of getting this finished one back.
                         p.saveDialog = nullptr;
                         // Deletion waits for the event loop, as the dialog is still emitting its
                         // own signal here.
                         dialog->deleteLater();
                         done(static_cast<SaveAnswer>(result));
                     });
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
