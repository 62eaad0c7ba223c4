// The editor's controls and their places.

#include "locations/city_list_editor.h"
#include "locations/dialog_look.h"
#include "locations/raising_bar.h"
#include "locations/zone_label.h"
#include "widgets/name_search.h"
#include "widgets/named_controls.h"
#include "widgets/ui_fonts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

constexpr int kMinutePage = 15;

QLabel* makeStepLabel(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text);
    paintText(*label, kDarkBlue);
    return label;
}

QLabel* makeRuleLabel(QWidget* parent, const char* name, int width) {
    QLabel* label = makeLabel(parent, name, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(width);
    return label;
}

QFrame* makeLine(QWidget* parent, const char* name, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A value label with its bar to the right.
QHBoxLayout* pair(QWidget* label, QWidget* bar) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(label);
    row->addWidget(bar);
    return row;
}

} // namespace

void CityListEditor::buildControls() {
    Label3 = makeStepLabel(this, "Label3", QStringLiteral("1. Enter / Select Location : "));
    Label10 = makeLabel(this, "Label10", QStringLiteral("Entries"));
    anzahl = makeLabel(this, "anzahl", QString());
    orteingabe = new QComboBox(this);
    orteingabe->setObjectName(QStringLiteral("orteingabe"));
    orteingabe->setEditable(true);
    // The text is the name to add or change: Enter adds nothing to the list by itself, and the
    // entries holding the typed text are offered without the text being completed.
    addNameSearch(*orteingabe);
    orteingabe->setMinimumWidth(260);
    orteingabe->setMaxVisibleItems(16);
    // Sized by a fixed width, not by measuring every name of a long list.
    orteingabe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    orteingabe->setMinimumContentsLength(24);
    paintColors(*orteingabe, kBlack, kYellow);
    fromDatabase = namedButton(this, "fromDatabase", QStringLiteral("From Zone Database..."));
    zoneNote = makeZoneLabel(this);

    Label6 = makeStepLabel(this, "Label6",
                           QStringLiteral("2. Select  Time Difference              from  "
                                          "Greenwich Mean Time"));
    Label11 = makeStepLabel(this, "Label11", QStringLiteral("to"));
    neuort = makeLabel(this, "neuort", QString());
    paintText(*neuort, kRed);
    // Its line keeps its height while no location is named, so the window does not jump.
    neuort->setMinimumHeight(neuort->fontMetrics().height());
    Label5 = makeLabel(this, "Label5", QStringLiteral("Time Difference :"));
    timediff = makeValueLabel(this, "timediff");
    timediff->setFont(sansSerifFont(9.75, true));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Hours"));
    VScroll1 = new RaisingBar("VScroll1", kHourLow, kHourHigh, this);
    VScroll1->setAccessibleName(QStringLiteral("Time difference to GMT, hours"));
    minuten = makeValueLabel(this, "minuten");
    label7 = makeLabel(this, "label7", QStringLiteral("Minutes"));
    VScroll2 = new RaisingBar("VScroll2", kMinuteLow, kMinuteHigh, this);
    VScroll2->setAccessibleName(QStringLiteral("Time difference to GMT, minutes"));
    // Zones lie a quarter, a half or three quarters of an hour off: a page goes there at once.
    VScroll2->setPageStep(kMinutePage);

    Label12 = makeStepLabel(this, "Label12", QStringLiteral("3. Daylight Savings Time Setup "));
    const char* captions[kRuleOptionCount] = {" none",       "Europ-Standard",
                                              "US-Standard", "Special Dates",
                                              "UK-Standard", "Special Weekends / Months"};
    for (int i = 0; i < kRuleOptionCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), this);
        option->setObjectName(QStringLiteral("opt_stand%1").arg(i));
        paintColors(*option, kBlack, kWhite);
        opt_stand[static_cast<std::size_t>(i)] = option;
    }
    buildRuleControls();

    dazu = namedButton(this, "dazu", QStringLiteral("Add new entry"));
    change_entry = namedButton(this, "change_entry", QStringLiteral("Change entry"));
    loesch = namedButton(this, "loesch", QStringLiteral("Delete entry"));
    bn_Help = namedButton(this, "bn_Help", QStringLiteral("Help"));
    cancel = namedButton(this, "cancel", QStringLiteral("Done"));
    cancel->setDefault(true);
}

void CityListEditor::buildRuleControls() {
    Label1 = makeLabel(this, "Label1", QStringLiteral("Summer Time starts on"));
    startmon = makeRuleLabel(this, "startmon", 30);
    smon = new RaisingBar("smon", 0, 12, this);
    smon->setAccessibleName(QStringLiteral("Summer time starts, month"));
    startday = makeRuleLabel(this, "startday", 20);
    sday = new RaisingBar("sday", 1, 31, this);
    sday->setAccessibleName(QStringLiteral("Summer time starts, day"));
    startweek = makeRuleLabel(this, "startweek", 84);
    sweek = new RaisingBar("sweek", 1, 5, this);
    sweek->setAccessibleName(QStringLiteral("Summer time starts, Sunday of the month"));
    swmonlab = makeRuleLabel(this, "swmonlab", 42);
    swmon = new RaisingBar("swmon", 0, kWeekMonthCount - 1, this);
    swmon->setAccessibleName(QStringLiteral("Summer time starts, month of the Sunday"));

    Label4 = makeLabel(this, "Label4", QStringLiteral("Summer Time ends on"));
    endmon = makeRuleLabel(this, "endmon", 30);
    emon = new RaisingBar("emon", 0, 12, this);
    emon->setAccessibleName(QStringLiteral("Summer time ends, month"));
    endday = makeRuleLabel(this, "endday", 20);
    eday = new RaisingBar("eday", 1, 31, this);
    eday->setAccessibleName(QStringLiteral("Summer time ends, day"));
    endweek = makeRuleLabel(this, "endweek", 84);
    eweek = new RaisingBar("eweek", 1, 5, this);
    eweek->setAccessibleName(QStringLiteral("Summer time ends, Sunday of the month"));
    ewmonlab = makeRuleLabel(this, "ewmonlab", 42);
    ewmon = new RaisingBar("ewmon", 0, kWeekMonthCount - 1, this);
    ewmon->setAccessibleName(QStringLiteral("Summer time ends, month of the Sunday"));

    Label8 = makeLabel(this, "Label8", QStringLiteral("Summer Time Diff. from city to GMT"));
    summerhour = makeRuleLabel(this, "summerhour", 20);
    shour = new RaisingBar("shour", kHourLow, kHourHigh, this);
    shour->setAccessibleName(QStringLiteral("Summer time difference to GMT, hours"));
    Label9 = makeLabel(this, "Label9", QStringLiteral("hours"));
    summerminute = makeRuleLabel(this, "summerminute", 20);
    sminute = new RaisingBar("sminute", kMinuteLow, kMinuteHigh, this);
    sminute->setAccessibleName(QStringLiteral("Summer time difference to GMT, minutes"));
    sminute->setPageStep(kMinutePage);
    minlab = makeLabel(this, "minlab", QStringLiteral("min"));

    // Beside the rule of a city whose zone changes on days no rule gives.
    dstNote = makeLabel(this, "dstNote", QStringLiteral("summer time dates approximate"));
    paintText(*dstNote, kRed);
    dstNote->hide();
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Line[0] = makeLine(Shape1, "Line1", QFrame::VLine);
    Line[1] = makeLine(Shape1, "Line2", QFrame::HLine);
    Line[2] = makeLine(Shape1, "Line3", QFrame::HLine);
    Line[3] = makeLine(Shape1, "Line4", QFrame::VLine);
    Line[4] = makeLine(Shape1, "Line5", QFrame::VLine);
}

void CityListEditor::layOut() {
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(6);

    auto* step1 = new QHBoxLayout;
    step1->addWidget(Label3);
    step1->addStretch(1);
    step1->addWidget(Label10);
    step1->addWidget(anzahl);
    outer->addLayout(step1);
    auto* location = new QHBoxLayout;
    location->addWidget(orteingabe, 1);
    location->addWidget(fromDatabase);
    outer->addLayout(location);
    outer->addWidget(zoneNote);

    // "to" ends the step's sentence; the location it names gets a line of its own below.
    auto* step2 = new QHBoxLayout;
    step2->setSpacing(4);
    step2->addWidget(Label6);
    step2->addWidget(Label11);
    step2->addStretch(1);
    outer->addLayout(step2);
    outer->addWidget(neuort);
    auto* difference = new QHBoxLayout;
    difference->setSpacing(6);
    difference->addWidget(Label5);
    difference->addLayout(pair(timediff, VScroll1));
    difference->addWidget(Label2);
    difference->addSpacing(16);
    difference->addLayout(pair(minuten, VScroll2));
    difference->addWidget(label7);
    difference->addStretch(1);
    outer->addLayout(difference);
    outer->addSpacing(6);

    auto* step3 = new QHBoxLayout;
    step3->addWidget(Label12);
    step3->addStretch(1);
    step3->addWidget(dstNote);
    outer->addLayout(step3);
    auto* frame = new QGridLayout(Shape1);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->setHorizontalSpacing(8);
    frame->setVerticalSpacing(4);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    for (QRadioButton* option : opt_stand) {
        options->addWidget(option);
    }
    options->addStretch(1);
    frame->addLayout(options, 0, 0, 5, 1);
    frame->addWidget(Line[0], 0, 1, 5, 1);
    frame->setColumnStretch(7, 1);

    // Dates on the left, weekend rules on the right, start above end.
    frame->addWidget(Label1, 0, 2, 1, 5);
    frame->addLayout(pair(startmon, smon), 1, 2);
    frame->addLayout(pair(startday, sday), 1, 3);
    frame->addLayout(pair(startweek, sweek), 1, 5);
    frame->addLayout(pair(swmonlab, swmon), 1, 6);
    frame->addWidget(Line[1], 2, 2, 1, 5);
    frame->addWidget(Label4, 3, 2, 1, 5);
    frame->addLayout(pair(endmon, emon), 4, 2);
    frame->addLayout(pair(endday, eday), 4, 3);
    frame->addLayout(pair(endweek, eweek), 4, 5);
    frame->addLayout(pair(ewmonlab, ewmon), 4, 6);
    frame->addWidget(Line[3], 1, 4, 4, 1);
    frame->addWidget(Line[2], 5, 0, 1, 7);

    auto* summer = new QHBoxLayout;
    summer->setSpacing(6);
    summer->addWidget(Label8);
    summer->addSpacing(8);
    summer->addLayout(pair(summerhour, shour));
    summer->addWidget(Label9);
    summer->addWidget(Line[4]);
    summer->addLayout(pair(summerminute, sminute));
    summer->addWidget(minlab);
    summer->addStretch(1);
    frame->addLayout(summer, 6, 0, 1, 7);
    outer->addWidget(Shape1);
    outer->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {dazu, change_entry, loesch}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(bn_Help);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

} // namespace orvant
