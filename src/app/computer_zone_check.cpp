/*
 * Compares the computer's UTC offset with the local row's and, where they differ, tells the user
 * or offers a matching city. Each check passes through a guard against a second question, then
 * through look(), which decides whether anything is due, notes the zone as asked and only then
 * opens a message. A named zone leads to an offer, a bare offset to a plain notice. The last
 * offset seen, a pending announcement and the zones already asked about are kept in the shared
 * ComputerZoneState, so the order of steps in look() matters.
 */
#include "app/computer_zone_check.h"

#include "core/zone_law.h"
#include "locations/city_list.h"
#include "locations/city_list_file.h"
#include "locations/city_zones_file.h"
#include "locations/location_choice.h"
#include "locations/row_location.h"
#include "locations/zone_world.h"
#include "mainwin/local_zone.h"
#include "program/program.h"
#include "storage/asked_zones_file.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/record_line.h"

#include <QCoreApplication>
#include <cmath>

namespace orvant {

namespace {

// Offsets are fractions of an hour held as doubles, so they are compared within half a second
// instead of exactly.
bool sameOffset(double a, double b) {
    return std::fabs(a - b) < 0.5 / 3600;
}

// "GMT+5:30", "GMT-3:00".
QString offsetText(double hours) {
    // Rounds the total minutes before splitting them, so a result such as "5:60" cannot arise:
    // 5.75 gives 345 minutes and "GMT+5:45". The sign is taken from `hours`, since -0.5 has no
    // whole hours to carry it.
    const long minutes = std::lround(std::fabs(hours) * 60);
    return QStringLiteral("GMT%1%2:%3")
        .arg(hours < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A computer zone given only as an offset is remembered by the offset.
std::string keyOf(const std::string& zone, double offset) {
    if (!zone.empty()) {
        return zone;
    }
    // Whole seconds make the key the same in each run despite rounding in the double: 5.5 gives
    // "Offset+19800", -3 gives "Offset-10800".
    const long seconds = std::lround(offset * 3600);
    return "Offset" + std::string(seconds < 0 ? "-" : "+") + std::to_string(std::labs(seconds));
}

void readAskedZones(Program& p) {
    ComputerZoneState& z = p.world.computerZone;
    if (z.askedRead) {
        return;
    }
    // Set before the read, so a missing or damaged file is not read again at the next look.
    z.askedRead = true;
    const std::string path = p.files.path(kAskedZonesFileName);
    const ReadResult file = readDataFile(p.files, path);
    if (!file.ok) {
        return; // none asked yet; a file that cannot be read is not replaced in this run
    }
    try {
        z.asked = readAskedZonesBytes(file.bytes);
    } catch (const RecordReadError&) {
        // Kept aside at the next write; at worst a zone is asked about once more.
        noteDamagedFile(p.files, path);
    }
}

// The city list as it is on disk, with its zones; empty when it cannot be read whole.
std::optional<CityList> cityListOnDisk(Program& p) {
    const ReadResult file = readDataFile(p.files, p.files.path(kCityListFileName));
    if (file.missing) {
        return CityList{};
    }
    // Kept apart from a missing file: that one is an empty list which may be added to, while this
    // result keeps offerCityOfZone from saving over a list it could not read.
    if (!file.ok) {
        return std::nullopt;
    }
    CityListRead read = readCityListBytes(file.bytes);
    if (!read.ok()) {
        return std::nullopt;
    }
    const ReadResult zones = readDataFile(p.files, p.files.path(kCityZonesFileName));
    if (zones.ok) {
        try {
            readCityZonesBytes(zones.bytes, read.list);
        } catch (const RecordReadError&) {
            // The cities then follow their rules; the list's loader tells the user.
        }
    }
    return std::move(read.list);
}

// The city of `zone` from the database, named as a first start names it.
std::optional<CityRecord> cityFromDatabase(Program& p, const std::string& zone) {
    const int year = yearOf(p.systemTime());
    // "Asia/Kolkata" gives "Kolkata". Without a slash, rfind gives npos, adding 1 wraps to 0, and
    // the whole name is kept.
    std::string name = zone.substr(zone.rfind('/') + 1);
    std::optional<RuleFit> fit;
    for (const NamedZone& named : namedZones(listedZones(systemZoneDir()))) {
        if (named.listed.zone == zone) {
            name = named.name;
            fit = fitListedZone(named.listed, year, p.world.zoneLaws);
            break;
        }
    }
    // Reached for a zone that is not among the named ones, and also for a named one whose first
    // fit failed; the name found above is kept then.
    if (!fit) {
        fit = fitZone(zone, year, p.world.zoneLaws, false);
    }
    if (!fit) {
        return std::nullopt;
    }
    CityRecord city = cityRecordOf(std::move(name), *fit);
    // The record is built from name and fit alone, so the zone is added here; offerCityOfZone
    // finds a list city by this field.
    city.zone = zone;
    return city;
}

// The row that follows `zone`, if any.
std::optional<int> rowOfZone(const Program& p, const std::string& zone) {
    // Looks at the rows only, not at the other slots of the table; when two rows follow the zone,
    // the upper one is taken.
    for (int row = 0; row < kRowCount; ++row) {
        if (p.world.slotTable.slot[static_cast<std::size_t>(row)].zone == zone) {
            return row;
        }
    }
    return std::nullopt;
}

// Only asks; the change itself is left to the caller, and an answer other than Yes leaves
// everything as it is.
bool askToMakeLocal(Program& p, const std::string& zone, double computerOffset,
                    const std::string& cityName) {
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    MessageRequest request;
    request.title = QCoreApplication::translate("ComputerZoneCheck", "ORVANT Local Zone");
    request.text = QCoreApplication::translate(
                       "ComputerZoneCheck",
                       "The computer is set to the time zone %1, at %2 now; the local row "
                       "%3 is at %4.\r\n\r\nEvery time ORVANT shows is right either way.\r\n\r\n"
                       "Make %5 the local row ?")
                       .arg(QString::fromStdString(zone), offsetText(computerOffset),
                            QString::fromStdString(local.name), offsetText(local.currentOffset),
                            QString::fromStdString(cityName));
    request.buttons = MessageButtons::YesNo;
    request.icon = MessageIcon::Question;
    return p.platform.messageBox(request) == MessageAnswer::Yes;
}

void sayOffsetDiffers(Program& p, double computerOffset) {
    const LocationSlot& local =
        p.world.slotTable.slot[static_cast<std::size_t>(p.world.slotTable.localSlot)];
    MessageRequest request;
    request.title = QCoreApplication::translate("ComputerZoneCheck", "ORVANT Local Zone");
    request.text =
        QCoreApplication::translate("ComputerZoneCheck",
                                    "The computer's clock is set to %1; the local row %2 is at "
                                    "%3.\r\n\r\nEvery time ORVANT shows is right either way; the "
                                    "local row is chosen in the Local menu.")
            .arg(offsetText(computerOffset), QString::fromStdString(local.name),
                 offsetText(local.currentOffset));
    request.icon = MessageIcon::Information;
    p.platform.messageBox(request);
}

// The offer for a computer zone the database names.
void offerCityOfZone(Program& p, const std::string& zone, double computerOffset) {
    // A row that already follows the zone is the smallest change: that row becomes the local one
    // and no location is replaced.
    if (const std::optional<int> row = rowOfZone(p, zone)) {
        const std::string name = p.world.slotTable.slot[static_cast<std::size_t>(*row)].name;
        if (askToMakeLocal(p, zone, computerOffset, name)) {
            selectLocal(p, *row); // asks about the alarms itself
        }
        return;
    }
    std::optional<CityList> list = cityListOnDisk(p);
    std::optional<CityRecord> city;
    bool listed = false;
    if (list) {
        for (const CityRecord& c : *list) {
            if (c.zone == zone) {
                city = c;
                listed = true;
                break;
            }
        }
    }
    if (!city) {
        city = cityFromDatabase(p, zone);
    }
    if (!city) {
        sayOffsetDiffers(p, computerOffset);
        return;
    }
    if (!askToMakeLocal(p, zone, computerOffset, city->name)) {
        return;
    }
    // This path does not go through selectLocal, so the alarms are asked about here, before the
    // list or the row is touched; a no leaves both as they were.
    if (p.alarms.alarmCount != 0 && !confirmLocalChange(p)) {
        return;
    }
    // Without a list read whole, nothing is saved: the file would otherwise end up holding this
    // city alone. The row still gets the city.
    if (list && !listed) {
        list->push_back(*city);
        saveCityList(p, *list);
    }
    giveRowLocation(p, p.world.slotTable.localSlot,
                    chosenLocationOf(*city, p.world.ruleDates, yearOf(p.systemTime())));
}

void look(Program& p) {
    ComputerZoneState& z = p.world.computerZone;
    // With no offset from the platform the look ends without clearing `changeAnnounced`, so an
    // announced change stays pending.
    const std::optional<double> offset = p.platform.utcOffset();
    // A local row the user chose is the user's choice: only the computer's side is watched.
    if ((!z.changeAnnounced && offset == z.lastComputerOffset) || !offset) {
        return;
    }
    if (p.editWindowOpen) {
        z.changeAnnounced = true; // the next minute looks again
        return;
    }
    // Cleared before a message can open. A change announced while one is open sets the flag again,
    // and it is still there for the next look.
    z.changeAnnounced = false;
    z.lastComputerOffset = offset;
    // Offsets decide here, not zone names. A zone that agrees with the local row is not noted as
    // asked, so it can still be asked about when the two part later.
    if (sameOffset(*offset, p.world.slotTable.localOffset)) {
        return;
    }
    const std::string zone = p.platform.zoneName();
    const std::string key = keyOf(zone, *offset);
    readAskedZones(p);
    if (z.asked.count(key) != 0) {
        return;
    }
    // Noted and written before the message opens, so the zone counts as asked whatever the answer
    // is.
    z.asked.insert(key);
    writeDataFile(p, p.files.path(kAskedZonesFileName), askedZonesFileBytes(z.asked));
    if (zone.empty()) {
        sayOffsetDiffers(p, *offset);
    } else {
        offerCityOfZone(p, zone, *offset);
    }
}

} // namespace

void startComputerZoneWatch(Program& p) {
    p.platform.watchComputerZone([&p] {
        // Makes look() go on even when the offset is unchanged, as after a move between two zones
        // with the same time. The callback holds `p` by reference, so `p` must outlive the watch.
        p.world.computerZone.changeAnnounced = true;
        checkComputerZone(p);
    });
    checkComputerZone(p);
}

void checkComputerZone(Program& p) {
    ComputerZoneState& z = p.world.computerZone;
    if (z.asking) {
        return; // a question is open; its modal loop ticks on
    }
    z.asking = true;
    look(p);
    z.asking = false;
}

} // namespace orvant
