#include "app/headless_print.h"

#include "core/rule_dates.h"
#include "mainwin/format_patterns.h"
#include "mainwin/main_texts.h"
#include "storage/config_file.h"

#include <ostream>

namespace orvant {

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
        out << "row" << i << '\t' << rowNameCaption(table, i) << '\t'
            << rowTimeText(patterns, table, i, now) << '\n';
    }
    for (int k = 1; k <= kSeparateClockCount; ++k) {
        out << "clock" << k << '\t' << table.slot[static_cast<std::size_t>(11 + k)].name << '\t'
            << separateClockTimeText(patterns, table, k, now) << '\n';
    }
}

int runHeadlessPrint(const std::string& dataDir, const Clock& clock, const ZoneLawSource& zones,
                     std::ostream& out, std::ostream& err) {
    const std::string path = (dataDir.empty() ? std::string(".") : dataDir) + "/" + kConfigFileName;
    SlotTable table;
    Setup setup;
    try {
        readConfigFile(path, table, setup);
    } catch (const RecordReadError& error) {
        err << "orvant: " << path << " is missing or damaged (" << error.what() << ")\n";
        return 1;
    }
    printTexts(table, setup, clock, zones, out);
    return 0;
}

} // namespace orvant
