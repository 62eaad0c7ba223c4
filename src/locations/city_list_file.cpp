#include "locations/city_list_file.h"

#include "program/program.h"
#include "storage/file_messages.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace orvant {

namespace {

bool askForDefaultList(Program& p) {
    MessageRequest request;
    request.text = QStringLiteral("Data File ORVANT.DAT not found or corrupted !\r\n\r\n"
                                  "Create ORVANT.DAT ?");
    request.buttons = MessageButtons::OkCancel;
    request.icon = MessageIcon::Question;
    return p.platform.messageBox(request) == MessageAnswer::Ok;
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

void loadCityList(Program& p, CityList& list, QComboBox& chooser) {
    const std::string path = p.dataPath(kCityListFileName);
    CityListRead read = readCityListFile(path);
    list = std::move(read.list);
    fillChooser(chooser, list);
    if (read.ok() || !askForDefaultList(p)) {
        return;
    }
    list = defaultCityList();
    fillChooser(chooser, list);
    // The damaged file is kept aside first; if that fails it stays where it is, untouched.
    if (keepDamagedFileOrSay(p, path)) {
        saveCityList(p, list);
    }
}

bool saveCityList(Program& p, const CityList& list) {
    const std::string path = p.dataPath(kCityListFileName);
    return reportWriteFailure(p, path, writeCityListFile(path, list));
}

} // namespace orvant
