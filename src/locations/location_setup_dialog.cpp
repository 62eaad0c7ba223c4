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
#include "widgets/ui_fonts.h"

#include <QComboBox>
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

QString dayPart(const std::optional<SerialDate>& day, const char* pattern) {
    return day ? QString::fromStdString(formatSerial(*day, pattern)) : QString();
}

} // namespace

LocationSetupDialog::LocationSetupDialog(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("Form4"));
    addHelpKey(this, program_.platform, helppage::locationSetup);
    setWindowTitle(QStringLiteral("ORVANT Location Setup"));
    lookLikeLocationWindow(*this);
    setModal(true);
    buildControls();
    layOut();
}

void LocationSetupDialog::buildControls() {
    Label3 = makeLabel(this, "Label3", QStringLiteral(" Select Location : "));
    orteingabe = new QComboBox(this);
    orteingabe->setObjectName(QStringLiteral("orteingabe"));
    // A city is found by typing any part of its name; only a city of the list is taken.
    addNameSearch(*orteingabe);
    keepToEntries(*orteingabe);
    orteingabe->setMinimumWidth(220);
    orteingabe->setMaxVisibleItems(16);
    // Sized by a fixed width, not by measuring every name of a long list.
    orteingabe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    orteingabe->setMinimumContentsLength(24);
    paintColors(*orteingabe, kBlack, kYellow);
    connect(orteingabe, &QComboBox::activated, this, &LocationSetupDialog::showSelection);

    Label5 = makeLabel(this, "Label5", QStringLiteral("Time Difference   to GMT"));
    timediff = makeValueLabel(this, "timediff");
    timediff->setFont(sansSerifFont(9.75, true));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Hours"));
    minuten = makeValueLabel(this, "minuten");
    label7 = makeLabel(this, "label7", QStringLiteral("Minutes"));
    minuten->hide();
    label7->hide();

    Label4 = makeLabel(this, "Label4", QStringLiteral("Summer Time starts"));
    startmon = makeLabel(this, "startmon", QString());
    startday = makeLabel(this, "startday", QString());
    Label6 = makeLabel(this, "Label6", QStringLiteral("Summer Time ends"));
    endmon = makeLabel(this, "endmon", QString());
    endday = makeLabel(this, "endday", QString());
    Label8 = makeLabel(this, "Label8", QStringLiteral("Summer Time Diff.   to GMT"));
    summerhour = makeLabel(this, "summerhour", QString());
    Label14 = makeLabel(this, "Label14", QStringLiteral("Hours"));
    summerminute = makeLabel(this, "summerminute", QString());
    Label16 = makeLabel(this, "Label16", QStringLiteral("Minutes"));
    for (QLabel* shownAtTimes : {minuten, label7, summerminute, Label16}) {
        keepPlaceWhenHidden(*shownAtTimes);
    }
    for (QLabel* value : {startmon, startday, endmon, endday, summerhour, summerminute}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(30);
    }
    zoneNote = makeZoneLabel(this);

    openlistedit = new QPushButton(QStringLiteral("City/Country List Editor"), this);
    openlistedit->setObjectName(QStringLiteral("openlistedit"));
    Label1 = makeLabel(this, "Label1", QStringLiteral("Set selected Location to Orvant Display"));
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* button : {openlistedit, ok, cancel}) {
        pressOnReturn(button);
    }
    // Return in the city list takes the city, as OK does.
    ok->setDefault(true);
    connect(openlistedit, &QPushButton::clicked, this, &LocationSetupDialog::editorClicked);
    connect(ok, &QPushButton::clicked, this, &LocationSetupDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &LocationSetupDialog::cancelClicked);
}

void LocationSetupDialog::layOut() {
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(8);
    outer->addWidget(Label3);
    outer->addWidget(orteingabe);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(timediff, 0, 1);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(minuten, 0, 3);
    grid->addWidget(label7, 0, 4);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(startmon, 1, 1);
    grid->addWidget(startday, 1, 2, Qt::AlignLeft);
    grid->addWidget(Label6, 2, 0);
    grid->addWidget(endmon, 2, 1);
    grid->addWidget(endday, 2, 2, Qt::AlignLeft);
    grid->addWidget(Label8, 3, 0);
    grid->addWidget(summerhour, 3, 1);
    grid->addWidget(Label14, 3, 2);
    grid->addWidget(summerminute, 3, 3);
    grid->addWidget(Label16, 3, 4);
    grid->setColumnMinimumWidth(3, 34);
    grid->setColumnMinimumWidth(4, 50);
    outer->addLayout(grid);
    outer->addWidget(zoneNote);

    outer->addWidget(openlistedit, 0, Qt::AlignLeft);
    outer->addSpacing(4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    outer->addLayout(bottom);
}

void LocationSetupDialog::load() {
    loadCityList(program_, list_, *orteingabe);
    if (!list_.empty()) {
        orteingabe->setCurrentIndex(0);
        showSelection(0);
    }
}

void LocationSetupDialog::showSelection(int index) {
    if (index < 0 || index >= static_cast<int>(list_.size())) {
        return;
    }
    selected_ = index;
    const CityRecord& city = list_[static_cast<std::size_t>(index)];
    const int year = yearOf(program_.systemTime());
    LocationDetails d = locationDetailsOf(city, program_.ruleDates, year);
    if (showZoneOf(*zoneNote, &city) == ZoneFollowing::Zone) {
        // Its times follow the zone, so the window shown is the zone's, not the rule's.
        const std::optional<ZoneLaw> law =
            program_.zoneLaws(city.zone, startOfYearGmt(year), startOfYearGmt(year + 1));
        if (law) {
            applyZoneLaw(d, *law);
        }
    }
    timediff->setText(figure(d.offset.hours));
    minuten->setText(figure(d.offset.minutes));
    if (d.hasSummerTime) {
        startmon->setText(dayPart(d.start, "mmm"));
        startday->setText(dayPart(d.start, "d"));
        endmon->setText(dayPart(d.end, "mmm"));
        endday->setText(dayPart(d.end, "d"));
        summerhour->setText(figure(d.summer.hours));
        summerminute->setText(figure(d.summer.minutes));
    } else {
        for (QLabel* value : {startmon, startday, endmon, endday, summerhour}) {
            value->clear();
        }
        summerminute->setText(QStringLiteral("0"));
    }
    const bool minutesShown = minuten->text() != QLatin1String("0");
    minuten->setVisible(minutesShown);
    label7->setVisible(minutesShown);
    const bool summerMinutesShown = summerminute->text() != QLatin1String("0");
    summerminute->setVisible(summerMinutesShown);
    Label16->setVisible(summerMinutesShown);
}

void LocationSetupDialog::okClicked() {
    if (selected_ < 0 || selected_ >= static_cast<int>(list_.size())) {
        return;
    }
    const int year = yearOf(program_.systemTime());
    ChosenLocation chosen =
        chosenLocationOf(list_[static_cast<std::size_t>(selected_)], program_.ruleDates, year);
    if (chosen.name.empty()) {
        MessageRequest request;
        request.text = QStringLiteral("No Location selected");
        request.icon = MessageIcon::Exclamation;
        program_.platform.messageBox(request);
        return;
    }
    chosenLocation = std::move(chosen);
    locationChosen = true;
    accept();
}

void LocationSetupDialog::cancelClicked() {
    locationChosen = false;
    reject();
}

void LocationSetupDialog::editorClicked() {
    selected_ = -1;
    setCursor(Qt::WaitCursor);
    openListEditor(program_, this, [this](bool changed) { editorClosed(changed); });
}

void LocationSetupDialog::editorClosed(bool cityListChanged) {
    if (cityListChanged) {
        loadCityList(program_, list_, *orteingabe);
    } else {
        const QSignalBlocker quiet(orteingabe);
        orteingabe->setCurrentIndex(-1);
    }
    selected_ = -1;
    showZoneOf(*zoneNote, nullptr);
    unsetCursor();
}

void LocationSetupDialog::done(int result) {
    if (result != QDialog::Accepted) {
        locationChosen = false;
    }
    list_.clear();
    editWindowClosed(program_);
    program_.tick.lastMinute = kForceMinute;
    QDialog::done(result);
}

LocationSetupDialog* openLocationSetup(Program& program, QWidget* parent, LocationChosen done) {
    editWindowOpened(program);
    auto* dialog = new LocationSetupDialog(program, parent);
    dialog->load();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)] {
        std::optional<ChosenLocation> chosen;
        if (dialog->locationChosen) {
            chosen = dialog->chosenLocation;
        }
        dialog->deleteLater();
        done(chosen);
    });
    dialog->show();
    return dialog;
}

} // namespace orvant
