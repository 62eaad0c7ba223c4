#include "locations/city_list_file.h"

#include "locations/city_zones_file.h"
#include "program/program.h"
#include "storage/data_file_access.h"
#include "storage/file_messages.h"
#include "storage/own_file_read.h"
#include "storage/record_line.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace orvant {

namespace {

bool askForDefaultList(Program& p, const QString& unreadable) {
    return askToTakeDefaults(p,
                             QCoreApplication::translate("CityListFile",
                                                         "Data File ORVANT.DAT not found or "
                                                         "corrupted !\r\n\r\nCreate ORVANT.DAT ?"),
                             unreadable);
}

// The zones the cities follow. Without the file every city follows its rule; a damaged one is
// said once, and kept aside when the list is next saved.
void loadCityZones(Program& p, CityList& list) {
    readOwnFile(
        p, p.files.path(kCityZonesFileName),
        [&list](std::string_view bytes) { readCityZonesBytes(bytes, list); },
        QCoreApplication::translate("CityListFile", "The cities follow their summer-time rules."));
}

} // namespace

void fillChooser(QComboBox& chooser, const CityList& list) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(list.size()));
    for (const CityRecord& city : list) {
        names << QString::fromStdString(city.name);
    }
    const QSignalBlocker quiet(chooser);
    chooser.clear();
    chooser.addItems(names);
    chooser.setCurrentIndex(-1);
}

void updateChooser(QComboBox& chooser, const CityList& shown, const CityList& list) {
    if (chooser.count() != static_cast<int>(shown.size())) {
        fillChooser(chooser, list);
        return;
    }
    const std::size_t common = std::min(shown.size(), list.size());
    std::size_t head = 0;
    while (head < common && shown[head].name == list[head].name) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < common - head &&
           shown[shown.size() - 1 - tail].name == list[list.size() - 1 - tail].name) {
        ++tail;
    }
    QStringList names;
    names.reserve(static_cast<qsizetype>(list.size() - tail - head));
    for (std::size_t i = head; i < list.size() - tail; ++i) {
        names << QString::fromStdString(list[i].name);
    }
    const QSignalBlocker quiet(chooser);
    const int at = static_cast<int>(head);
    if (const auto gone = static_cast<int>(shown.size() - tail - head); gone > 0) {
        chooser.model()->removeRows(at, gone);
    }
    chooser.insertItems(at, names);
    // Also clears an editable chooser's text, as a refill does.
    chooser.setCurrentIndex(-1);
}

void loadCityList(Program& p, CityList& list, QComboBox& chooser) {
    const std::string path = p.files.path(kCityListFileName);
    const ReadResult file = readDataFile(p.files, path);
    CityListRead read = file.ok ? readCityListBytes(file.bytes) : CityListRead{};
    const CityList shown = std::exchange(list, std::move(read.list));
    if (file.ok) {
        loadCityZones(p, list);
    }
    updateChooser(chooser, shown, list);
    if (file.ok && read.ok()) {
        return;
    }
    if (file.ok) {
        // Also after Cancel: the editor's next save must not lose what could not be read.
        noteDamagedFile(p.files, path);
    }
    // A new user gets the default list without being asked about a file never made.
    const bool silent = file.missing && p.files.firstStart;
    const QString addedLines = file.ok ? damagedCopyLines(path) : unreadableFileLines(path, file);
    if (!silent && !askForDefaultList(p, addedLines)) {
        return;
    }
    const CityList readWhole = std::exchange(list, defaultCityList());
    updateChooser(chooser, readWhole, list);
    // A damaged file is kept aside first; one that cannot be is left as it was, untouched.
    saveCityList(p, list);
}

bool saveCityList(Program& p, const CityList& list) {
    const std::string path = p.files.path(kCityListFileName);
    return writeDataFile(p, path, cityListFileBytes(list)) &&
           writeDataFile(p, p.files.path(kCityZonesFileName), cityZonesFileBytes(list));
}

} // namespace orvant
