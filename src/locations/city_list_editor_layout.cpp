// The editor's controls and their places.

#include "locations/city_list_editor.h"
#include "locations/dialog_look.h"
#include "locations/raising_bar.h"
#include "locations/zone_label.h"
#include "widgets/name_search.h"
#include "widgets/named_controls.h"
#include "widgets/typeface.h"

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

// Shared by the standard and the summer minute bar, so that both page by the same quarter of an
// hour.
constexpr int kMinutePage = 15;

QLabel* makeStepLabel(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text);
    paintText(*label, kDarkBlue);
    return label;
}

// For texts that change with the bars. The minimum width keeps the room while the label is empty
// or short, and the right alignment holds the text against the bar that pair puts beside it.
QLabel* makeRuleLabel(QWidget* parent, const char* name, int width) {
    QLabel* label = makeLabel(parent, name, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(width);
    return label;
}

// A bar with the name a screen reader gives it: a bar has no caption of its own.
RaisingBar* makeBar(QWidget* parent, const char* name, int low, int high, const QString& spoken) {
    auto* bar = new RaisingBar(name, low, high, parent);
    bar->setAccessibleName(spoken);
    return bar;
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
    // Made without a parent, so the caller has to hand it to addLayout, which takes ownership.
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(label);
    row->addWidget(bar);
    return row;
}

} // namespace

// Creates the controls without placing them; layOut uses these pointers, so this must have run
// before it. The controls are children of the editor, and Qt deletes them with it. By default Qt
// also moves the focus with Tab in the order of creation, so moving a block here can change the
// keyboard order.
void CityListEditor::buildControls() {
    locationStepCaption_ = makeStepLabel(this, "Label3", tr("1. Enter / Select Location : "));
    entriesCaption_ = makeLabel(this, "Label10", tr("Entries"));
    entryCount_ = makeLabel(this, "anzahl", QString());
    cityChooser_ = new QComboBox(this);
    cityChooser_->setObjectName(QStringLiteral("orteingabe"));
    cityChooser_->setEditable(true);
    // The text is the name to add or change: Enter adds nothing to the list by itself, and the
    // entries holding the typed text are offered without the text being completed.
    addNameSearch(*cityChooser_);
    cityChooser_->setMinimumWidth(260);
    cityChooser_->setMaxVisibleItems(16);
    // Sized by a fixed width, not by measuring every name of a long list.
    cityChooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cityChooser_->setMinimumContentsLength(24);
    paintColors(*cityChooser_, kBlack, kYellow);
    fromDatabaseButton_ = namedButton(this, "fromDatabase", tr("From Zone Database..."));
    zoneNote_ = makeZoneLabel(this);

    offsetStepCaption_ = makeStepLabel(this, "Label6",
                                       tr("2. Select  Time Difference              from  "
                                          "Greenwich Mean Time"));
    offsetStepTo_ = makeStepLabel(this, "Label11", tr("to"));
    locationName_ = makeLabel(this, "neuort", QString());
    paintText(*locationName_, kRed);
    // Its line keeps its height while no location is named, so the window does not jump.
    locationName_->setMinimumHeight(locationName_->fontMetrics().height());
    offsetCaption_ = makeLabel(this, "Label5", tr("Time Difference :"));
    offsetHours_ = makeValueLabel(this, "timediff");
    offsetHours_->setFont(sansSerifFont(9.75, true));
    offsetHoursCaption_ = makeLabel(this, "Label2", tr("Hours"));
    offsetHoursBar_ =
        makeBar(this, "VScroll1", kHourLow, kHourHigh, tr("Time difference to GMT, hours"));
    offsetMinutes_ = makeValueLabel(this, "minuten");
    offsetMinutesCaption_ = makeLabel(this, "label7", tr("Minutes"));
    offsetMinutesBar_ =
        makeBar(this, "VScroll2", kMinuteLow, kMinuteHigh, tr("Time difference to GMT, minutes"));
    // Zones lie a quarter, a half or three quarters of an hour off: a page goes there at once.
    offsetMinutesBar_->setPageStep(kMinutePage);

    summerStepCaption_ = makeStepLabel(this, "Label12", tr("3. Daylight Savings Time Setup "));
    // The place in this array is the option's number: "Special Dates" at 3 becomes opt_stand3 and
    // ruleOptions_[3]. QT_TR_NOOP only marks the texts for translation, and tr in the loop looks
    // them up. If kRuleOptionCount grows, a caption has to be added, or the last places hold null
    // pointers.
    const char* captions[kRuleOptionCount] = {
        QT_TR_NOOP(" none"),       QT_TR_NOOP("Europ-Standard"),
        QT_TR_NOOP("US-Standard"), QT_TR_NOOP("Special Dates"),
        QT_TR_NOOP("UK-Standard"), QT_TR_NOOP("Special Weekends / Months")};
    for (int i = 0; i < kRuleOptionCount; ++i) {
        // Radio buttons with the same parent exclude each other, so no button group is needed.
        // layOut moves them all into the same frame, which keeps that true.
        auto* option = new QRadioButton(tr(captions[i]), this);
        option->setObjectName(QStringLiteral("opt_stand%1").arg(i));
        paintColors(*option, kBlack, kWhite);
        ruleOptions_[static_cast<std::size_t>(i)] = option;
    }
    // Called between the options and the buttons, so the rule's bars come between them in the
    // order of creation. It also makes ruleFrame_, which layOut needs.
    buildRuleControls();

    addButton_ = namedButton(this, "dazu", tr("Add new entry"));
    changeButton_ = namedButton(this, "change_entry", tr("Change entry"));
    deleteButton_ = namedButton(this, "loesch", tr("Delete entry"));
    helpButton_ = namedButton(this, "bn_Help", tr("Help"));
    doneButton_ = namedButton(this, "cancel", tr("Done"));
    doneButton_->setDefault(true);
}

// Start and end each get two sets of bars, one for a month and day and one for a Sunday of a
// month. editorValues reads both sets whatever option is selected, so every bar has to exist for
// every rule.
void CityListEditor::buildRuleControls() {
    summerStartCaption_ = makeLabel(this, "Label1", tr("Summer Time starts on"));
    startMonth_ = makeRuleLabel(this, "startmon", 30);
    // The range starts at 0, not 1, so code that takes this value for a month has to deal with 0
    // as well.
    startMonthBar_ = makeBar(this, "smon", 0, 12, tr("Summer time starts, month"));
    startDay_ = makeRuleLabel(this, "startday", 20);
    // The range is the same for every month, so the bars can be set to day 31 of a month with 30
    // days. The commands tell the user when entryUnderEdit reports an invalid date.
    startDayBar_ = makeBar(this, "sday", 1, 31, tr("Summer time starts, day"));
    startWeek_ = makeRuleLabel(this, "startweek", 84);
    startWeekBar_ = makeBar(this, "sweek", 1, 5, tr("Summer time starts, Sunday of the month"));
    startWeekMonth_ = makeRuleLabel(this, "swmonlab", 42);
    // Counts from 0, so the highest value is one below kWeekMonthCount; the other month bar runs
    // from 0 to 12, and the two ranges should not be mixed up.
    startWeekMonthBar_ = makeBar(this, "swmon", 0, kWeekMonthCount - 1,
                                 tr("Summer time starts, month of the Sunday"));

    summerEndCaption_ = makeLabel(this, "Label4", tr("Summer Time ends on"));
    endMonth_ = makeRuleLabel(this, "endmon", 30);
    endMonthBar_ = makeBar(this, "emon", 0, 12, tr("Summer time ends, month"));
    endDay_ = makeRuleLabel(this, "endday", 20);
    endDayBar_ = makeBar(this, "eday", 1, 31, tr("Summer time ends, day"));
    endWeek_ = makeRuleLabel(this, "endweek", 84);
    endWeekBar_ = makeBar(this, "eweek", 1, 5, tr("Summer time ends, Sunday of the month"));
    endWeekMonth_ = makeRuleLabel(this, "ewmonlab", 42);
    endWeekMonthBar_ =
        makeBar(this, "ewmon", 0, kWeekMonthCount - 1, tr("Summer time ends, month of the Sunday"));

    summerOffsetCaption_ = makeLabel(this, "Label8", tr("Summer Time Diff. from city to GMT"));
    summerHours_ = makeRuleLabel(this, "summerhour", 20);
    // Has the same limits as the bar of the standard offset, so every hour that can be set there
    // can be set here.
    summerHoursBar_ =
        makeBar(this, "shour", kHourLow, kHourHigh, tr("Summer time difference to GMT, hours"));
    summerHoursCaption_ = makeLabel(this, "Label9", tr("hours"));
    summerMinutes_ = makeRuleLabel(this, "summerminute", 20);
    summerMinutesBar_ = makeBar(this, "sminute", kMinuteLow, kMinuteHigh,
                                tr("Summer time difference to GMT, minutes"));
    summerMinutesBar_->setPageStep(kMinutePage);
    summerMinutesCaption_ = makeLabel(this, "minlab", tr("min"));

    // Beside the rule of a city whose zone changes on days no rule gives.
    approximateNote_ = makeLabel(this, "dstNote", tr("summer time dates approximate"));
    paintText(*approximateNote_, kRed);
    // Hidden explicitly, because a child left alone would appear together with the editor.
    approximateNote_->hide();
    ruleFrame_ = new QFrame(this);
    ruleFrame_->setObjectName(QStringLiteral("Shape1"));
    ruleFrame_->setFrameShape(QFrame::Box);
    // The index is one less than the number in the name. layOut counts on these places: 0 stands
    // beside the options, 1 lies between start and end, 2 above the summer offset, 3 stands
    // between dates and weekends, 4 between hours and minutes.
    ruleLines_[0] = makeLine(ruleFrame_, "Line1", QFrame::VLine);
    ruleLines_[1] = makeLine(ruleFrame_, "Line2", QFrame::HLine);
    ruleLines_[2] = makeLine(ruleFrame_, "Line3", QFrame::HLine);
    ruleLines_[3] = makeLine(ruleFrame_, "Line4", QFrame::VLine);
    ruleLines_[4] = makeLine(ruleFrame_, "Line5", QFrame::VLine);
}

// Puts the finished controls into rows from top to bottom. The inner layouts are made without a
// parent and belong to the outer one once added.
void CityListEditor::layOut() {
    auto* outer = new QVBoxLayout(this);
    // The window takes the size its contents ask for and the user cannot drag it larger. It is
    // also fitted again when a note appears or goes.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(6);

    auto* step1 = new QHBoxLayout;
    step1->addWidget(locationStepCaption_);
    step1->addStretch(1);
    step1->addWidget(entriesCaption_);
    step1->addWidget(entryCount_);
    outer->addLayout(step1);
    auto* location = new QHBoxLayout;
    // The stretch of 1 gives the chooser all the spare width, while the button keeps its own.
    location->addWidget(cityChooser_, 1);
    location->addWidget(fromDatabaseButton_);
    outer->addLayout(location);
    outer->addWidget(zoneNote_);

    // "to" ends the step's sentence; the location it names gets a line of its own below.
    auto* step2 = new QHBoxLayout;
    step2->setSpacing(4);
    step2->addWidget(offsetStepCaption_);
    step2->addWidget(offsetStepTo_);
    step2->addStretch(1);
    outer->addLayout(step2);
    outer->addWidget(locationName_);
    auto* difference = new QHBoxLayout;
    difference->setSpacing(6);
    difference->addWidget(offsetCaption_);
    // pair sets label and bar 3 apart and this row uses 6, so each bar is seen to belong to the
    // figure on its left.
    difference->addLayout(pair(offsetHours_, offsetHoursBar_));
    difference->addWidget(offsetHoursCaption_);
    difference->addSpacing(16);
    difference->addLayout(pair(offsetMinutes_, offsetMinutesBar_));
    difference->addWidget(offsetMinutesCaption_);
    difference->addStretch(1);
    outer->addLayout(difference);
    outer->addSpacing(6);

    auto* step3 = new QHBoxLayout;
    step3->addWidget(summerStepCaption_);
    step3->addStretch(1);
    step3->addWidget(approximateNote_);
    outer->addLayout(step3);
    // Columns: 0 options, 1 line, 2 and 3 dates, 4 line, 5 and 6 weekends, 7 empty. Rows: 0 and 1
    // start, 2 line, 3 and 4 end, 5 line, 6 summer offset. A new row or column means adjusting the
    // spans below. Widgets added to this grid become children of ruleFrame_.
    auto* frame = new QGridLayout(ruleFrame_);
    frame->setContentsMargins(8, 8, 8, 8);
    frame->setHorizontalSpacing(8);
    frame->setVerticalSpacing(4);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    for (QRadioButton* option : ruleOptions_) {
        options->addWidget(option);
    }
    // Keeps the options together at the top if the five rows beside them are taller.
    options->addStretch(1);
    frame->addLayout(options, 0, 0, 5, 1);
    frame->addWidget(ruleLines_[0], 0, 1, 5, 1);
    // Column 7 holds nothing and takes the spare width, so the columns before it are not pulled
    // apart.
    frame->setColumnStretch(7, 1);

    // Dates on the left, weekend rules on the right, start above end.
    frame->addWidget(summerStartCaption_, 0, 2, 1, 5);
    frame->addLayout(pair(startMonth_, startMonthBar_), 1, 2);
    frame->addLayout(pair(startDay_, startDayBar_), 1, 3);
    frame->addLayout(pair(startWeek_, startWeekBar_), 1, 5);
    frame->addLayout(pair(startWeekMonth_, startWeekMonthBar_), 1, 6);
    // Spans columns 2 to 6 and so crosses the upright line of column 4, which runs through rows 1
    // to 4.
    frame->addWidget(ruleLines_[1], 2, 2, 1, 5);
    frame->addWidget(summerEndCaption_, 3, 2, 1, 5);
    frame->addLayout(pair(endMonth_, endMonthBar_), 4, 2);
    frame->addLayout(pair(endDay_, endDayBar_), 4, 3);
    frame->addLayout(pair(endWeek_, endWeekBar_), 4, 5);
    frame->addLayout(pair(endWeekMonth_, endWeekMonthBar_), 4, 6);
    frame->addWidget(ruleLines_[3], 1, 4, 4, 1);
    // Spans columns 0 to 6, under the options as well, because the summer offset below is a row
    // across the whole frame.
    frame->addWidget(ruleLines_[2], 5, 0, 1, 7);

    auto* summer = new QHBoxLayout;
    summer->setSpacing(6);
    summer->addWidget(summerOffsetCaption_);
    summer->addSpacing(8);
    summer->addLayout(pair(summerHours_, summerHoursBar_));
    summer->addWidget(summerHoursCaption_);
    summer->addWidget(ruleLines_[4]);
    summer->addLayout(pair(summerMinutes_, summerMinutesBar_));
    summer->addWidget(summerMinutesCaption_);
    summer->addStretch(1);
    frame->addLayout(summer, 6, 0, 1, 7);
    outer->addWidget(ruleFrame_);
    outer->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {addButton_, changeButton_, deleteButton_}) {
        buttons->addWidget(button);
    }
    // The stretch parts the three commands that change the list from Help and Done at the right
    // edge.
    buttons->addStretch(1);
    buttons->addWidget(helpButton_);
    buttons->addWidget(doneButton_);
    outer->addLayout(buttons);
}

} // namespace orvant
