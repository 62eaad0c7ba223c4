#include "app/headless_print.h"

#include "core/rule_dates.h"
#include "mainwin/format_patterns.h"
#include "mainwin/main_texts.h"
#include "storage/config_file.h"
#include "storage/data_file_read.h"
#include "storage/slot_zones_file.h"

#include <ostream>

namespace orvant {

namespace {

// A name as one field of one line: a control byte in it (a NUL, a tab, a line break, a
// terminal's escape) would cut the line, split the field or reach the terminal, so it is
// shown as a space.
std::string fieldText(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = ' ';
        }
    }
    return text;
}

} // namespace

void printTexts(SlotTable& table, const Setup& setup, const Clock& clock,
                const ZoneLawSource& zones, std::ostream& out) {
    const SerialDate utc = clock.utcNow();
    // The rule dates follow the local row's year, which needs the local row's offset first.
    updateOffsets(table, utc, zones);
    RuleDates ruleDates;
    refreshSlotRuleDates(table, ruleDates, systemTimeAt(table, utc));
    updateOffsets(table, utc, zones);
    FormatPatterns patterns;
    buildPatternElements(patterns, setup);

    const SerialDate now = systemTimeAt(table, utc);
    out << "systemtime\t" << systemTimeText(patterns, now) << '\n';
    out << "gmttime\t" << gmtTimeText(patterns, table, now) << '\n';
    for (int i = 0; i < kRowCount; ++i) {
        out << "row" << i << '\t' << fieldText(rowNameCaption(table, i)) << '\t'
            << rowTimeText(patterns, table, i, now) << '\n';
    }
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        out << "clock" << k << '\t' << fieldText(table.slot[static_cast<std::size_t>(11 + k)].name)
            << '\t' << separateClockTimeText(patterns, table, k, now) << '\n';
    }
}

int runHeadlessPrint(const std::string& dataDir, const Clock& clock, const ZoneLawSource& zones,
                     std::ostream& out, std::ostream& err) {
    const std::string folder = dataDir.empty() ? std::string(".") : dataDir;
    const std::string path = folder + "/" + kConfigFileName;
    SlotTable table;
    Setup setup;
    try {
        readConfigFile(path, table, setup);
    } catch (const RecordReadError& error) {
        err << "orvant: " << path << " is missing or damaged (" << error.what() << ")\n";
        return 1;
    }
    // The zones the rows and clocks follow, as the windows take them: without the file, or
    // with a damaged one, every location follows its rule.
    const std::string zonesPath = folder + "/" + kSlotZonesFileName;
    const ReadResult zonesFile = readDataFileBytes(zonesPath);
    if (zonesFile.ok) {
        try {
            readSlotZonesBytes(zonesFile.bytes, table);
        } catch (const RecordReadError& error) {
            err << "orvant: " << zonesPath << " is damaged (" << error.what()
                << "); the rows and clocks follow their summer-time rules\n";
        }
    }
    printTexts(table, setup, clock, zones, out);
    return 0;
}

} // namespace orvant
