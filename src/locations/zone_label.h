#pragma once
// The line of the location windows that says what the picked city's times follow: a zone of
// the computer's database, or its summer-time rule (a hand-made city, or one whose zone the
// database lacks).

class QLabel;
class QWidget;

namespace orvant {

struct CityRecord;

enum class ZoneFollowing { HandMade, Zone, ZoneMissing };

// Asks the computer's zone database whether it has the city's zone.
ZoneFollowing zoneFollowingOf(const CityRecord& city);

// Two lines high whatever it says, so that the fixed-size windows keep their size.
QLabel* makeZoneLabel(QWidget* parent);
// Shows what `city` follows and returns it; without a city the label is cleared and hidden.
ZoneFollowing showZoneOf(QLabel& label, const CityRecord* city);

} // namespace orvant
