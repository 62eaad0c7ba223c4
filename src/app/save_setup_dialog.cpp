#include "app/save_setup_dialog.h"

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

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orvant {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("orvant::SaveSetupDialog", source);
}

QString onOff(bool on) {
    return on ? text(" on ") : text(" off ");
}

QString yesNo(bool yes) {
    return yes ? text(" yes ") : text(" no ");
}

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
      program_(program) {
    setObjectName(QStringLiteral("saveinfo"));
    addHelpKey(this, program_.platform, helppage::saveSetup);
    setWindowTitle(tr("Save to Config File"));
    setFont(sansSerifFont(8.25, true));
    paintWindow(*this, kBlack, kWhite);
    build();
}

void SaveSetupDialog::build() {
    auto* outer = new QVBoxLayout(this);
    QLabel* heading = namedLabel(this, "Label1", tr("Current Setup"));
    heading->setFrameShape(QFrame::Box);
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);

    auto* summary = new QGridLayout;
    summary->setHorizontalSpacing(8);
    const QString valueLook = colourSheet(kBlack, kYellow);
    int line = 0;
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
    localZoneValue = addLine("Label2", tr("Local Time Zone"), "LocalTZ");
    taskbarTimeValue = addLine("Label3", tr("Taskbar Time for"), "icondisplay");
    hourModeValue = addLine("Label4", tr("Time Display"), "Timedisplay");
    showIntervalValue = addLine("Label7", tr("ShowInterval"), "showint");
    intervalSoundValue = addLine("Label10", tr("Interval Sound"), "isound");
    alarmSoundValue = addLine("Label11", tr("Alarm Sound"), "asound");
    alarmOnTopValue = addLine("Label13", tr("Alarm always top"), "lb_top");
    savePositionsValue = addLine("Label12", tr("Save Positions"), "spos");
    autoChangeValue = addLine("Label5", tr("Autochange"), "auto_change");
    localDstValue = addLine("Label8", tr("Local DST now"), "local_dst");
    outer->addLayout(summary);

    // The user program's command line may be long: it stands below its label.
    outer->addWidget(namedLabel(this, "Label9", tr("User Program : ")));
    userProgramValue = namedLabel(this, "lb_cal", QString());
    userProgramValue->setStyleSheet(valueLook);
    userProgramValue->setFrameShape(QFrame::Box);
    userProgramValue->setWordWrap(true);
    outer->addWidget(userProgramValue);

    newColorsNotice = namedLabel(this, "newcol", tr(" New Main Program Colors "));
    newColorsNotice->setStyleSheet(colourSheet(kBlack, kYellow));
    newColorsNotice->setAlignment(Qt::AlignCenter);
    outer->addWidget(newColorsNotice);

    QLabel* question = namedLabel(this, "Label6", tr("Save setup to ORVANT.CFG  ?"));
    question->setAlignment(Qt::AlignCenter);
    outer->addWidget(question);

    auto* buttons = new QHBoxLayout;
    saveButton = namedButton(this, "saveyes", tr("Save"));
    saveButton->setDefault(true);
    quitButton = namedButton(this, "saveno", tr("Quit"));
    cancelButton = namedButton(this, "cancel", tr("Cancel"));
    for (QPushButton* button : {saveButton, quitButton, cancelButton}) {
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // Wide enough for the longer of its two titles.
    outer->addStrut(std::max(titleRoom(tr("ORVANT: Save Setup")), titleRoom(tr("ORVANT: QUIT"))));
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(saveButton, &QPushButton::clicked, this, [this] { answer(kSaveYes); });
    connect(quitButton, &QPushButton::clicked, this, [this] { answer(kSaveQuit); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { answer(kSaveCancel); });
}

void SaveSetupDialog::load() {
    const Program& p = program_;
    const Setup& s = p.setup;
    const bool quitting = p.askingToSaveOnQuit;
    quitButton->setVisible(quitting);
    setWindowTitle(quitting ? tr("ORVANT: QUIT") : tr("ORVANT: Save Setup"));

    localZoneValue->setText(QString::fromStdString(p.localZoneName));
    taskbarTimeValue->setText(s.taskbarTime == 1 ? QString::fromStdString(p.taskbarRowCaption)
                                                 : tr("disabled"));
    hourModeValue->setText(s.hourMode == HourClock::TwentyFour ? tr("24 Hour Clock")
                                                               : tr("12 Hour Clock"));
    showIntervalValue->setText(tr("%1 min").arg(s.showInterval));
    intervalSoundValue->setText(onOff(s.intervalSound));
    alarmSoundValue->setText(onOff(s.alarmSound));
    alarmOnTopValue->setText(yesNo(s.alarmOnTop));
    savePositionsValue->setText(yesNo(s.savePositions));
    autoChangeValue->setText(onOff(s.autoChange));
    const LocationSlot& local = p.slotTable.slot[static_cast<std::size_t>(p.slotTable.localSlot)];
    localDstValue->setText(yesNo(local.dstRule != 0 && s.localDstNow));
    userProgramValue->setText(QString::fromStdString(s.userProgram));
    newColorsNotice->setVisible(p.newMainColors == 1);
}

void SaveSetupDialog::answer(SaveAnswer chosen) {
    done(chosen);
}

void SaveSetupDialog::reject() {
    answer(kSaveCancel);
}

SaveSetupDialog* openSaveDialog(Program& p, std::function<void(SaveAnswer)> done) {
    if (SaveSetupDialog* open = p.saveDialog) {
        open->raise();
        open->activateWindow();
        return open;
    }
    editWindowOpened(p);
    auto* dialog = new SaveSetupDialog(p, p.mainWindow);
    p.saveDialog = dialog;
    dialog->load();
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [&p, dialog, done = std::move(done)](int result) {
                         editWindowClosed(p);
                         p.tick.lastMinute = kForceMinute;
                         p.saveDialog = nullptr;
                         dialog->deleteLater();
                         done(static_cast<SaveAnswer>(result));
                     });
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
