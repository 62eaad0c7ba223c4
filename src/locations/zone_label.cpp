/*
 * Works out whether a city's times follow a database zone or its summer-time rule, and shows the
 * answer in a label. makeZoneLabel creates the label hidden, and showZoneOf fills it for each city
 * picked. The returned value is the one the text was chosen by, so a caller can act on it without
 * asking again.
 */
#include "locations/zone_label.h"

#include "core/zone_law.h"
#include "locations/city_list.h"
#include "locations/dialog_look.h"

#include <QCoreApplication>
#include <QLabel>

namespace orvant {

ZoneFollowing zoneFollowingOf(const CityRecord& city) {
    // An empty zone name marks a hand-made city, and is settled before the database is asked.
    if (city.zone.empty()) {
        return ZoneFollowing::HandMade;
    }
    return zoneFileExists(systemZoneDir(), city.zone) ? ZoneFollowing::Zone
                                                      : ZoneFollowing::ZoneMissing;
}

QLabel* makeZoneLabel(QWidget* parent) {
    QLabel* label = makeLabel(parent, "zoneNote", QString());
    label->setAccessibleDescription(
        QCoreApplication::translate("ZoneLabel", "What the times of the selected city follow"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window's other controls set its width; a long zone name wraps to the second line.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two text lines plus 2 pixels: a line spacing of 15 gives 32. The font is measured once,
    // here.
    label->setFixedHeight(2 * label->fontMetrics().lineSpacing() + 2);
    keepPlaceWhenHidden(*label);
    label->hide();
    return label;
}

ZoneFollowing showZoneOf(QLabel& label, const CityRecord* city) {
    if (city == nullptr) {
        label.clear();
        label.hide();
        // No city gives the same value as a hand-made one, so the result alone does not tell them
        // apart.
        return ZoneFollowing::HandMade;
    }
    const ZoneFollowing following = zoneFollowingOf(*city);
    const QString zone = QString::fromStdString(city->zone);
    switch (following) {
    case ZoneFollowing::Zone:
        label.setText(QCoreApplication::translate("ZoneLabel", "Follows the zone %1").arg(zone));
        break;
    case ZoneFollowing::ZoneMissing:
        label.setText(QCoreApplication::translate("ZoneLabel",
                                                  "Zone %1 not found: follows its summer-time rule")
                          .arg(zone));
        break;
    case ZoneFollowing::HandMade:
        label.setText(
            QCoreApplication::translate("ZoneLabel", "Hand-made: follows its summer-time rule"));
        break;
    }
    // The colour is set on every showing, or the red of a missing zone would stay for the next
    // city.
    paintText(label, following == ZoneFollowing::ZoneMissing ? kRed : kBlack);
    label.show();
    return following;
}

} // namespace orvant
