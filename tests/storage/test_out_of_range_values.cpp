// Numbers that parse but lie outside any real range count as damage in every file that holds
// dates or offsets: the configuration, the city list and the alarm file. Nothing such a file
// holds may reach a calendar conversion.

#include "alarms/alarm_file.h"
#include "locations/city_list.h"
#include "storage/config_file.h"

#include <QTest>
#include <cstdlib>

using namespace orvant;

namespace {

enum class File { Config, CityList, Alarms };

std::string recordLine(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) {
        line += (line.empty() ? "" : ",") + item;
    }
    return line + "\r\n";
}

// A file whose first record holds `value` as its item `item` (counted from 0 in that record),
// every other item as a valid file has it.
std::string fileWith(File file, int item, const std::string& value) {
    std::vector<std::string> first;
    std::string before;
    std::string after;
    switch (file) {
    case File::Config: {
        SlotTable table;
        Setup setup;
        applyDefaultSetupFields(table, setup);
        const std::string bytes = configFileBytes(table, setup);
        after = bytes.substr(bytes.find("\r\n") + 2);
        first = {"\"Berlin\"", "1", "2", "46474", "46692", "1"};
        break;
    }
    case File::CityList:
        before = "2\r\n";
        after = "\"New York\",-5,-4,0,0,2\r\n";
        first = {"\"Berlin\"", "1", "2", "0", "0", "1"};
        break;
    case File::Alarms:
        before = "1\r\n";
        // alarmTime, name, gmtTime, alarmOffset, standardOffset, summerOffset, start, end,
        // rule, message.
        first = {"46600.5", "\"Berlin\"", "46600.4166666667", "2", "1", "2", "46474",
                 "46692",   "1",          "\"Wake up\""};
        break;
    }
    first[static_cast<std::size_t>(item)] = value;
    return before + recordLine(first) + after;
}

bool readsAsDamaged(File file, const std::string& bytes) {
    try {
        switch (file) {
        case File::Config: {
            SlotTable table;
            Setup setup;
            readConfigBytes(bytes, table, setup);
            return false;
        }
        case File::CityList:
            return !readCityListBytes(bytes).ok();
        case File::Alarms: {
            AlarmState alarms;
            readAlarmBytes(bytes, alarms);
            return false;
        }
        }
    } catch (const RecordReadError&) {
        return true;
    }
    return false;
}

} // namespace

class OutOfRangeValuesTest : public QObject {
    Q_OBJECT
private slots:
    void damage_data();
    void damage();
};

void OutOfRangeValuesTest::damage_data() {
    QTest::addColumn<File>("file");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("damaged");
    struct Field {
        File file;
        int item;
        const char* name;
        bool date;
    };
    const Field fields[] = {
        {File::Config, 1, "slot offset", false},
        {File::Config, 2, "slot summer offset", false},
        {File::Config, 3, "slot start", true},
        {File::Config, 4, "slot end", true},
        {File::CityList, 1, "city offset", false},
        {File::CityList, 2, "city summer offset", false},
        {File::CityList, 3, "city start", true},
        {File::CityList, 4, "city end", true},
        {File::Alarms, 0, "alarm time", true},
        {File::Alarms, 2, "alarm GMT", true},
        {File::Alarms, 3, "alarm offset", false},
        {File::Alarms, 4, "alarm std offset", false},
        {File::Alarms, 5, "alarm summer offset", false},
        {File::Alarms, 6, "alarm start", true},
        {File::Alarms, 7, "alarm end", true},
    };
    struct Value {
        const char* text;
        bool dateOk;
        bool offsetOk;
    };
    const Value values[] = {
        {"1e300", false, false},   {"-1e300", false, false},  {"nan", false, false},
        {"inf", false, false},     {"-693594", false, false}, // the year 0
        {"3e6", false, false},                                // the year 10113
        {"2958466", false, false},                            // 1 January 10000
        {"25", true, false},       {"-24.5", true, false},    {"14", true, true},
        {"-12", true, true},       {"5.75", true, true},      {"46600.5", true, false},
    };
    for (const Field& f : fields) {
        for (const Value& v : values) {
            bool ok = f.date ? v.dateOk : v.offsetOk;
            // An alarm without a time after the start of the calendar is damage of its own.
            if (f.file == File::Alarms && f.item == 0 && std::atof(v.text) <= 0) {
                ok = false;
            }
            QTest::addRow("%s %s", f.name, v.text) << f.file << f.item << v.text << !ok;
        }
    }
}

void OutOfRangeValuesTest::damage() {
    QFETCH(File, file);
    QFETCH(int, item);
    QFETCH(QString, value);
    QFETCH(bool, damaged);
    QCOMPARE(readsAsDamaged(file, fileWith(file, item, value.toStdString())), damaged);
}

QTEST_MAIN(OutOfRangeValuesTest)
#include "test_out_of_range_values.moc"
