/*
 * Lets the user pick a city and hands it back as a ChosenLocation. openLocationSetup creates the
 * dialog, loads the list and returns at once; the result reaches its callback when the dialog
 * finishes. In between, selected_ ties the chooser to list_: showSelection sets it and fills the
 * labels, okClicked turns that entry into chosenLocation, and opening the list editor resets it to
 * -1. OK and Cancel both end in done, which cleans up before the finished signal is sent.
 */
#include "locations/location_setup_dialog.h"

#include "core/date_pattern.h"
#include "locations/city_list_editor.h"
#include "locations/city_list_file.h"
#include "locations/dialog_look.h"
#include "locations/zone_label.h"
#include "locations/zone_rule_fit.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/help_key.h"
#include "widgets/name_search.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvant {

namespace {

QString figure(int value) {
    return QString::number(value);
}

// An absent day, one no calendar can show, gives an empty text.
QString dayPart(const std::optional<SerialDate>& day, const char* pattern) {
    return day ? QString::fromStdString(formatSerial(*day, pattern)) : QString();
}

// The month of a rule's day, in the names the dates are shown with.
QString monthOf(const std::optional<SerialDate>& day, const DateNames& names) {
    return day ? QString::fromStdString(formatSerial(*day, "mmm", names)) : QString();
}

} // namespace

LocationSetupDialog::LocationSetupDialog(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("Form4"));
    addHelpKey(this, program_.platform, helppage::locationSetup);
    setWindowTitle(tr("ORVANT Location Setup"));
    lookLikeLocationWindow(*this);
    setModal(true);
    // layOut places the widgets that buildControls creates, so this order is fixed.
    buildControls();
    layOut();
}

void LocationSetupDialog::buildControls() {
    selectCaption_ = makeLabel(this, "Label3", tr(" Select Location : "));
    cityChooser_ = new QComboBox(this);
    cityChooser_->setObjectName(QStringLiteral("orteingabe"));
    // A city is found by typing any part of its name; only a city of the list is taken.
    addNameSearch(*cityChooser_);
    keepToEntries(*cityChooser_);
    cityChooser_->setMinimumWidth(220);
    cityChooser_->setMaxVisibleItems(16);
    // Sized by a fixed width, not by measuring every name of a long list.
    cityChooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cityChooser_->setMinimumContentsLength(24);
    paintColors(*cityChooser_, kBlack, kYellow);
    // activated comes only from a choice by the user, not from setCurrentIndex, so load has to
    // call showSelection itself.
    connect(cityChooser_, &QComboBox::activated, this, &LocationSetupDialog::showSelection);

    offsetCaption_ = makeLabel(this, "Label5", tr("Time Difference   to GMT"));
    offsetHours_ = makeValueLabel(this, "timediff");
    offsetHours_->setFont(sansSerifFont(9.75, true));
    offsetHoursCaption_ = makeLabel(this, "Label2", tr("Hours"));
    offsetMinutes_ = makeValueLabel(this, "minuten");
    offsetMinutesCaption_ = makeLabel(this, "label7", tr("Minutes"));
    offsetMinutes_->hide();
    offsetMinutesCaption_->hide();

    summerStartCaption_ = makeLabel(this, "Label4", tr("Summer Time starts"));
    summerStartMonth_ = makeLabel(this, "startmon", QString());
    summerStartDay_ = makeLabel(this, "startday", QString());
    summerEndCaption_ = makeLabel(this, "Label6", tr("Summer Time ends"));
    summerEndMonth_ = makeLabel(this, "endmon", QString());
    summerEndDay_ = makeLabel(this, "endday", QString());
    summerOffsetCaption_ = makeLabel(this, "Label8", tr("Summer Time Diff.   to GMT"));
    summerOffsetHours_ = makeLabel(this, "summerhour", QString());
    summerHoursCaption_ = makeLabel(this, "Label14", tr("Hours"));
    summerOffsetMinutes_ = makeLabel(this, "summerminute", QString());
    summerMinutesCaption_ = makeLabel(this, "Label16", tr("Minutes"));
    // These labels come and go with the city. The layout fixes the window to its contents, so
    // without a kept place the window could change size at a new choice.
    for (QLabel* shownAtTimes :
         {offsetMinutes_, offsetMinutesCaption_, summerOffsetMinutes_, summerMinutesCaption_}) {
        keepPlaceWhenHidden(*shownAtTimes);
    }
    for (QLabel* value : {summerStartMonth_, summerStartDay_, summerEndMonth_, summerEndDay_,
                          summerOffsetHours_, summerOffsetMinutes_}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(30);
    }
    zoneNote_ = makeZoneLabel(this);

    editorButton_ = new QPushButton(tr("City/Country List Editor"), this);
    editorButton_->setObjectName(QStringLiteral("openlistedit"));
    okCaption_ = makeLabel(this, "Label1", tr("Set selected Location to Orvant Display"));
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("ok"));
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* button : {editorButton_, okButton_, cancelButton_}) {
        pressOnReturn(button);
    }
    // Return in the city list takes the city, as OK does.
    okButton_->setDefault(true);
    connect(editorButton_, &QPushButton::clicked, this, &LocationSetupDialog::editorClicked);
    connect(okButton_, &QPushButton::clicked, this, &LocationSetupDialog::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &LocationSetupDialog::cancelClicked);
}

void LocationSetupDialog::layOut() {
    auto* outer = new QVBoxLayout(this);
    // The window takes the size its contents ask for and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(8);
    outer->addWidget(selectCaption_);
    outer->addWidget(cityChooser_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(offsetCaption_, 0, 0);
    grid->addWidget(offsetHours_, 0, 1);
    grid->addWidget(offsetHoursCaption_, 0, 2);
    grid->addWidget(offsetMinutes_, 0, 3);
    grid->addWidget(offsetMinutesCaption_, 0, 4);
    grid->addWidget(summerStartCaption_, 1, 0);
    grid->addWidget(summerStartMonth_, 1, 1);
    grid->addWidget(summerStartDay_, 1, 2, Qt::AlignLeft);
    grid->addWidget(summerEndCaption_, 2, 0);
    grid->addWidget(summerEndMonth_, 2, 1);
    grid->addWidget(summerEndDay_, 2, 2, Qt::AlignLeft);
    grid->addWidget(summerOffsetCaption_, 3, 0);
    grid->addWidget(summerOffsetHours_, 3, 1);
    grid->addWidget(summerHoursCaption_, 3, 2);
    grid->addWidget(summerOffsetMinutes_, 3, 3);
    grid->addWidget(summerMinutesCaption_, 3, 4);
    // The two minutes columns get a least width, so they hold steady while their texts vary.
    grid->setColumnMinimumWidth(3, 34);
    grid->setColumnMinimumWidth(4, 50);
    outer->addLayout(grid);
    outer->addWidget(zoneNote_);

    outer->addWidget(editorButton_, 0, Qt::AlignLeft);
    outer->addSpacing(4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(okCaption_);
    bottom->addStretch(1);
    bottom->addWidget(okButton_);
    bottom->addWidget(cancelButton_);
    outer->addLayout(bottom);
}

// Fills the chooser and shows the first city. With an empty list nothing is selected, and
// okClicked returns early because no index is in range.
void LocationSetupDialog::load() {
    loadCityList(program_, list_, *cityChooser_);
    if (!list_.empty()) {
        cityChooser_->setCurrentIndex(0);
        showSelection(0);
    }
}

// Fills the labels for one entry of list_. The city's rule gives the first answer, a followed zone
// may replace its summer window, and the minutes are shown or hidden at the end by the texts just
// set. An index out of range changes nothing.
void LocationSetupDialog::showSelection(int index) {
    if (index < 0 || index >= static_cast<int>(list_.size())) {
        return;
    }
    selected_ = index;
    const CityRecord& city = list_[static_cast<std::size_t>(index)];
    const int year = yearOf(program_.systemTime());
    // `d` is a separate value, so the zone's window can replace the rule's without touching the
    // city record.
    LocationDetails d = locationDetailsOf(city, program_.world.ruleDates, year);
    if (showZoneOf(*zoneNote_, &city) == ZoneFollowing::Zone) {
        // Its times follow the zone, so the window shown is the zone's, not the rule's.
        const std::optional<ZoneLaw> law =
            program_.world.zoneLaws(city.zone, startOfYearGmt(year), startOfYearGmt(year + 1));
        // Without a law, or when applyZoneLaw gives false, `d` still holds the rule's window, so
        // neither case needs handling here.
        if (law) {
            applyZoneLaw(d, *law);
        }
    }
    offsetHours_->setText(figure(d.offset.hours));
    offsetMinutes_->setText(figure(d.offset.minutes));
    if (d.hasSummerTime) {
        summerStartMonth_->setText(monthOf(d.start, program_.patterns.dateNames));
        summerStartDay_->setText(dayPart(d.start, "d"));
        summerEndMonth_->setText(monthOf(d.end, program_.patterns.dateNames));
        summerEndDay_->setText(dayPart(d.end, "d"));
        summerOffsetHours_->setText(figure(d.summer.hours));
        summerOffsetMinutes_->setText(figure(d.summer.minutes));
    } else {
        for (QLabel* value : {summerStartMonth_, summerStartDay_, summerEndMonth_, summerEndDay_,
                              summerOffsetHours_}) {
            value->clear();
        }
        // The text is "0" and not empty because the test below hides the field only for "0"; a
        // cleared label would stay visible with its caption.
        summerOffsetMinutes_->setText(QStringLiteral("0"));
    }
    const bool minutesShown = offsetMinutes_->text() != QLatin1String("0");
    offsetMinutes_->setVisible(minutesShown);
    offsetMinutesCaption_->setVisible(minutesShown);
    const bool summerMinutesShown = summerOffsetMinutes_->text() != QLatin1String("0");
    summerOffsetMinutes_->setVisible(summerMinutesShown);
    summerMinutesCaption_->setVisible(summerMinutesShown);
}

// Builds the result from the selected entry. The dates come from the city's rule even where
// showSelection displayed the zone's window; the zone's name travels along in the result.
void LocationSetupDialog::okClicked() {
    if (selected_ < 0 || selected_ >= static_cast<int>(list_.size())) {
        return;
    }
    const int year = yearOf(program_.systemTime());
    ChosenLocation chosen = chosenLocationOf(list_[static_cast<std::size_t>(selected_)],
                                             program_.world.ruleDates, year);
    // The short name can be empty although an entry is selected: "(Test)" is cut at its first
    // character. The dialog then stays open.
    if (chosen.name.empty()) {
        MessageRequest request;
        request.text = tr("No Location selected");
        request.icon = MessageIcon::Exclamation;
        program_.platform.messageBox(request);
        return;
    }
    // Both are set before accept, because accept runs the finished handler that reads them.
    chosenLocation = std::move(chosen);
    locationChosen = true;
    accept();
}

void LocationSetupDialog::cancelClicked() {
    locationChosen = false;
    reject();
}

// An index may mean another city once the editor has changed the list, so the selection is dropped
// first and OK does nothing until a city is picked again. The wait cursor stays until
// editorClosed.
void LocationSetupDialog::editorClicked() {
    selected_ = -1;
    setCursor(Qt::WaitCursor);
    openListEditor(program_, this, [this](bool changed) { editorClosed(changed); });
}

void LocationSetupDialog::editorClosed(bool cityListChanged) {
    if (cityListChanged) {
        loadCityList(program_, list_, *cityChooser_);
    } else {
        // The list is unchanged, so the chooser only loses its current item, to match selected_,
        // and sends no signals about it.
        const QSignalBlocker quiet(cityChooser_);
        cityChooser_->setCurrentIndex(-1);
    }
    selected_ = -1;
    showZoneOf(*zoneNote_, nullptr);
    unsetCursor();
}

// The common end of accept and reject. The cleaning up comes before QDialog::done, since that
// emits finished and so runs the caller's callback.
void LocationSetupDialog::done(int result) {
    if (result != QDialog::Accepted) {
        locationChosen = false;
    }
    list_.clear();
    // Pairs with editWindowOpened in openLocationSetup.
    editWindowClosed(program_);
    program_.tick.lastMinute = kForceMinute;
    QDialog::done(result);
}

// Returns while the dialog is still open. The callback gets the chosen city, or an empty optional
// if none was taken. The dialog deletes itself after finishing, so the returned pointer must not
// be used beyond that.
LocationSetupDialog* openLocationSetup(Program& program, QWidget* parent, LocationChosen done) {
    editWindowOpened(program);
    auto* dialog = new LocationSetupDialog(program, parent);
    dialog->load();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)] {
        std::optional<ChosenLocation> chosen;
        if (dialog->locationChosen) {
            chosen = dialog->chosenLocation;
        }
        // deleteLater waits for the event loop, so the dialog still exists while the callback
        // runs.
        dialog->deleteLater();
        done(chosen);
    });
    dialog->show();
    return dialog;
}

} // namespace orvant
