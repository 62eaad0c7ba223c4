// Start-up in a data folder without any of the data files: the defaults are written without a
// question, the city list and the slots made from the computer's zone database around its own
// zone. With any data file there, a missing one is asked about as ever.

#include "alarms/alarm_file.h"
#include "locations/city_list_file.h"
#include "locations/city_zones_file.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"
#include "storage/slot_zones_file.h"
#include "support/c_zone_reference.h"
#include "support/program_fixture.h"
#include "support/raw_files.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <optional>
#include <set>
#include <utility>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kConfigQuestion = QStringLiteral("Config File ORVANT.CFG not found or corrupted !");

// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The files of a folder when the first window is shown.
class FilesAtFirstShow : public QObject {
public:
    explicit FilesAtFirstShow(QString folder) : folder_(std::move(folder)) {
        qApp->installEventFilter(this);
    }
    std::optional<QStringList> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen = entries(folder_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString folder_;
};

// The first field of the configuration's line of the 12/24-hour clock and the main formats.
int hourModeField(const std::string& config) {
    constexpr int kHourLine = 32; // after 20 locations, 4 lines of settings and 8 colour pairs
    const QList<QByteArray> lines = QByteArray::fromStdString(config).split('\n');
    return lines.value(kHourLine).split(',').value(0).trimmed().toInt();
}

// The locale the program takes for the user's, for the test's lifetime.
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(QLocale::system()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

void removeFirstStartFiles(const ProgramFixture& f) {
    QVERIFY(QFile::remove(f.dir.filePath(kAlarmFileName)));
    QVERIFY(QFile::remove(f.dir.filePath(kLayoutFileName)));
}

// 1 July 2027, 10:00 GMT, as the computer's clock in `zone` shows it, by the database.
SerialDate localMoment(const std::string& zone, long& offsetSeconds, bool& summer) {
    constexpr std::time_t kGmt = 1814436000; // 2027-07-01 10:00:00 GMT
    const std::tm local = ScopedZone(zone).localAt(kGmt);
    offsetSeconds = local.tm_gmtoff;
    summer = local.tm_isdst > 0;
    return makeDateTime(2027, 7, 1, 10, 0, 0) + double(offsetSeconds) / 86400.0;
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderAsksNothing();
    void worldAroundTheComputersZone_data();
    void worldAroundTheComputersZone();
    void berlinsRowsAndClocksInTheirPlaces();
    void noZoneDatabaseTakesTheOldDefaults();
    void anyDataFileMeansNoFirstStart_data();
    void anyDataFileMeansNoFirstStart();
    void staleTemporariesGoAtStartUp();
    void clockOfTheLocale_data();
    void clockOfTheLocale();
};

void FirstStartTest::emptyFolderAsksNothing() {
    ProgramFixture f;
    removeFirstStartFiles(f);
    f.platform.setNow(2026, 7, 1, 12, 0, 0);
    const FilesAtFirstShow atShow(f.dir.path());
    QVERIFY(f.start());
    QVERIFY(f.program->files.firstStart);
    QVERIFY(f.platform.messages().empty());
    // The world and the layout are in place once the main window is seen: a start ended then
    // is not a first start again.
    QVERIFY(atShow.seen.has_value());
    QCOMPARE(*atShow.seen, (QStringList{"orvant.cfg", "orvant.cfg.zones", "orvant.dat",
                                        "orvant.dat.zones", "orvant.ini"}));
    // Every file is on disk: the configuration, the city list, the layout, no alarms.
    const std::string config = f.readDataFile(kConfigFileName);
    QCOMPARE(std::count(config.begin(), config.end(), '\n'), 35);
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));
    QCOMPARE(entries(f.dir.path()), (QStringList{"orvant.alm", "orvant.cfg", "orvant.cfg.zones",
                                                 "orvant.dat", "orvant.dat.zones", "orvant.ini"}));
    QCOMPARE(f.readDataFile(kLayoutFileName).size(), kLayoutFileSize);

    // The city list written is read by the dialogs without a question.
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.messages().empty());
    QVERIFY(list.size() > 300);
    QCOMPARE(chooser.count(), int(list.size()));
}

void FirstStartTest::worldAroundTheComputersZone_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("row0");
    QTest::addColumn<QString>("listed"); // the city list's entry of the zone, if any
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "Europe/Berlin"
                            << "Berlin"
                            << "Berlin, Germany";
    QTest::newRow("New York, TZ with a colon")
        << QByteArray(":America/New_York") << "America/New_York"
        << "New York"
        << "New York, United States";
    QTest::newRow("Sydney, southern summer time")
        << QByteArray("Australia/Sydney") << "Australia/Sydney"
        << "Sydney"
        << "Sydney, Australia";
    QTest::newRow("UTC, in no table") << QByteArray("Etc/UTC") << "Etc/UTC"
                                      << "UTC"
                                      << "";
}

void FirstStartTest::worldAroundTheComputersZone() {
    QFETCH(QByteArray, tz);
    QFETCH(QString, zone);
    QFETCH(QString, row0);
    QFETCH(QString, listed);
    QVERIFY2(zoneDatabaseHas(zone.toStdString()), "install tzdata");
    long offset = 0;
    bool summerNow = false;
    const SerialDate now = localMoment(zone.toStdString(), offset, summerNow);
    const ScopedEnv computerZone("TZ", tz);
    ProgramFixture f;
    removeFirstStartFiles(f);
    f.platform.setGmt(now - double(offset) / 86400.0);
    QVERIFY(f.start());
    QVERIFY(f.platform.messages().empty());

    // Row 0 is the computer's zone and the local row: its offset now is the database's, so the
    // clock shows its time from the first second.
    const SlotTable& table = f.program->world.slotTable;
    QCOMPARE(table.localSlot, 0);
    QCOMPARE(QString::fromStdString(table.slot[0].name), row0);
    QCOMPARE(table.localOffset, double(offset) / 3600.0);
    // In summer time by the database's own flag: the watch sees no change to report.
    QCOMPARE(f.program->setup.localDstNow, std::int16_t(summerNow ? 1 : 0));

    // Nineteen other distinct cities, none of them the local one.
    std::set<std::string> names;
    for (const LocationSlot& s : table.slot) {
        QVERIFY2(names.insert(s.name).second, s.name.c_str());
    }
    // Rows and clocks spread around the world: offsets on both sides of GMT, far apart.
    double west = 0;
    double east = 0;
    for (int i = 1; i < kSlotCount; ++i) {
        west = std::min(west, table.slot[std::size_t(i)].standardOffset);
        east = std::max(east, table.slot[std::size_t(i)].standardOffset);
    }
    QVERIFY(west <= -5 && east >= 9);

    // The configuration on disk holds the same slots and the rule dates of this year.
    SlotTable read;
    Setup setup;
    readConfigBytes(f.readDataFile(kConfigFileName), read, setup);
    for (std::size_t i = 0; i < table.slot.size(); ++i) {
        QCOMPARE(read.slot[i].name, table.slot[i].name);
        QCOMPARE(read.slot[i].dstStart, table.slot[i].dstStart);
        QCOMPARE(read.slot[i].summerOffset, table.slot[i].summerOffset);
        if (table.slot[i].dstStart > 0) {
            QCOMPARE(yearOf(table.slot[i].dstStart), 2027);
        }
    }
    QCOMPARE(read.localSlot, 0);
    // Every slot follows the zone of its city, kept beside the configuration.
    readSlotZonesBytes(f.readDataFile(kSlotZonesFileName), read);
    QCOMPARE(QString::fromStdString(read.slot[0].zone), zone);
    for (std::size_t i = 0; i < table.slot.size(); ++i) {
        QVERIFY2(isZoneName(read.slot[i].zone), table.slot[i].name.c_str());
        QCOMPARE(read.slot[i].zone, table.slot[i].zone);
    }

    CityListRead list = readCityListBytes(f.readDataFile(kCityListFileName));
    QVERIFY(list.ok());
    const auto entry = std::find_if(list.list.begin(), list.list.end(), [&](const CityRecord& c) {
        return QString::fromStdString(c.name) == listed;
    });
    QCOMPARE(entry != list.list.end(), !listed.isEmpty());
    if (entry != list.list.end()) {
        QCOMPARE(entry->standardOffset, table.slot[0].standardOffset);
        QCOMPARE(entry->dstRule, table.slot[0].dstRule);
    }
    // And every city of the list the zone it was made from, beside the list.
    readCityZonesBytes(f.readDataFile(kCityZonesFileName), list.list);
    for (const CityRecord& city : list.list) {
        QVERIFY2(isZoneName(city.zone), city.name.c_str());
    }
    if (entry != list.list.end()) {
        QCOMPARE(QString::fromStdString(entry->zone), zone);
    }
}

void FirstStartTest::berlinsRowsAndClocksInTheirPlaces() {
    // The first eleven well-known cities other than the computer's own go to the rows, the next
    // eight to the clocks, each group from west to east by the longitudes of zone.tab: what a
    // new user in Berlin sees.
    QVERIFY2(zoneDatabaseHas("Europe/Berlin"), "install tzdata");
    long offset = 0;
    bool summer = false;
    const SerialDate now = localMoment("Europe/Berlin", offset, summer);
    const ScopedEnv computerZone("TZ", "Europe/Berlin");
    ProgramFixture f;
    removeFirstStartFiles(f);
    f.platform.setNow(now);
    QVERIFY(f.start());
    QVERIFY(f.program->files.firstStart);
    const SlotTable& table = f.program->world.slotTable;
    QStringList rows;
    for (int i = 1; i < kRowCount; ++i) {
        rows << QString::fromStdString(table.slot[std::size_t(i)].name);
    }
    QStringList clocks;
    for (int i = kRowCount; i < kSlotCount; ++i) {
        clocks << QString::fromStdString(table.slot[std::size_t(i)].name);
    }
    QCOMPARE(QString::fromStdString(table.slot[0].name), QStringLiteral("Berlin"));
    QCOMPARE(rows, (QStringList{"Los Angeles", "New York", "Sao Paulo", "London", "Paris", "Moscow",
                                "Dubai", "Kolkata", "Shanghai", "Tokyo", "Sydney"}));
    QCOMPARE(clocks, (QStringList{"Honolulu", "Denver", "Mexico City", "Chicago", "Johannesburg",
                                  "Cairo", "Singapore", "Auckland"}));
}

void FirstStartTest::noZoneDatabaseTakesTheOldDefaults() {
    QTemporaryDir empty;
    const ScopedEnv noDatabase("TZDIR", QFile::encodeName(empty.path()));
    const ScopedEnv computerZone("TZ", "Europe/Berlin");
    ProgramFixture f;
    removeFirstStartFiles(f);
    f.platform.setNow(2027, 7, 1, 12, 0, 0);
    QVERIFY(f.start());
    QVERIFY(f.program->files.firstStart);
    QVERIFY(f.platform.messages().empty());
    // Twenty London slots under the UK rule; the city list is made when a dialog needs it.
    QVERIFY(f.readDataFile(kConfigFileName).starts_with("\"London\",0,0,0,0,4\r\n"));
    QVERIFY(!f.dataFileExists(kCityListFileName));
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.messages().empty());
    QCOMPARE(f.readDataFile(kCityListFileName),
             std::string("2\r\n\"London\",0,0,0,0,1\r\n\"New York\",-5,0,0,0,2\r\n"));
}

void FirstStartTest::anyDataFileMeansNoFirstStart_data() {
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("question");
    QTest::newRow("only the alarm file") << "orvant.alm" << kConfigQuestion;
    QTest::newRow("only the layout file") << "orvant.ini" << kConfigQuestion;
    QTest::newRow("only the user note") << "orvant.not" << kConfigQuestion;
    QTest::newRow("only the city list") << "orvant.dat" << kConfigQuestion;
    QTest::newRow("configuration, no alarm file")
        << "orvant.cfg" << QStringLiteral("ORVANT.ALM Alarmsettings File not found or corrupted");
}

void FirstStartTest::anyDataFileMeansNoFirstStart() {
    QFETCH(QString, present);
    QFETCH(QString, question);
    ProgramFixture f;
    removeFirstStartFiles(f);
    if (present == "orvant.cfg") {
        writeWorldConfig(f);
        f.writeDataFile(kLayoutFileName, layoutFileBytes(LayoutState{}, ""));
    } else {
        f.writeDataFile(present.toUtf8().constData(), "0\r\n");
    }
    const QStringList before = entries(f.dir.path());
    f.platform.expectMessage(question, MessageAnswer::Cancel);
    if (present == "orvant.cfg") {
        // The alarm file asks once; Cancel goes on without alarms and writes no file.
        QVERIFY(f.start());
        QVERIFY(!f.dataFileExists(kAlarmFileName));
    } else {
        QVERIFY(!f.start());
        QCOMPARE(entries(f.dir.path()), before); // Cancel ends the program, nothing written
    }
    QVERIFY(f.platform.allExpectedShown());
    QVERIFY(!f.program->files.firstStart);
}

void FirstStartTest::staleTemporariesGoAtStartUp() {
    ProgramFixture f;
    writeWorldConfig(f);
    for (const char* name :
         {".orvant.cfg.orvant-tmp-a1B2c3", ".orvant.alm.damaged.orvant-tmp-Zz9900",
          ".orvant.cfg.orvant-tmp-a1B2", ".hidden", ".orvant.cfg.orvant-tmp-a1B2c3.bak",
          ".orvant.cfg.backup"}) {
        f.writeDataFile(name, "left over");
    }
    QVERIFY(f.start());
    QVERIFY(f.platform.messages().empty());
    QCOMPARE(entries(f.dir.path()),
             (QStringList{".hidden", ".orvant.cfg.backup", ".orvant.cfg.orvant-tmp-a1B2",
                          ".orvant.cfg.orvant-tmp-a1B2c3.bak", "orvant.alm", "orvant.cfg",
                          "orvant.ini"}));
}

void FirstStartTest::clockOfTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("zoneDatabase");
    QTest::addColumn<int>("hourMode"); // 0: 12-hour clock, -1: 24-hour clock
    // How people of each place write the time of day (CLDR's short time formats).
    const struct {
        const char* name;
        int hourMode;
    } locales[] = {{"de_DE", -1}, {"en_US", 0},  {"en_GB", -1}, {"fr_FR", -1},
                   {"ja_JP", -1}, {"ko_KR", 0},  {"hi_IN", 0},  {"pt_BR", -1},
                   {"en_AU", 0},  {"ru_RU", -1}, {"C", 0}};
    for (const auto& l : locales) {
        QTest::addRow("%s", l.name) << QString::fromLatin1(l.name) << true << l.hourMode;
    }
    QTest::newRow("de_DE, no zone database") << "de_DE" << false << -1;
    QTest::newRow("en_US, no zone database") << "en_US" << false << 0;
}

void FirstStartTest::clockOfTheLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, zoneDatabase);
    QFETCH(int, hourMode);
    QTemporaryDir empty;
    std::optional<ScopedEnv> noDatabase;
    if (!zoneDatabase) {
        noDatabase.emplace("TZDIR", QFile::encodeName(empty.path()));
    }
    const ScopedEnv computerZone("TZ", "Europe/Berlin");
    const ScopedLocale chosen(locale);
    ProgramFixture f;
    removeFirstStartFiles(f);
    f.platform.setNow(2027, 7, 1, 12, 0, 0);
    QVERIFY(f.start());
    QVERIFY(f.program->files.firstStart);
    QCOMPARE(f.program->setup.hourMode, hourMode == 0 ? HourClock::Twelve : HourClock::TwentyFour);
    QCOMPARE(hourModeField(f.readDataFile(kConfigFileName)), hourMode);

    // A later start keeps the choice saved, whichever the locale says now.
    const ScopedLocale other(hourMode == 0 ? QStringLiteral("de_DE") : QStringLiteral("en_US"));
    ProgramFixture later;
    const QDir from(f.dir.path());
    for (const QString& name : from.entryList(QDir::Files)) {
        QFile::remove(later.dir.filePath(name));
        QVERIFY(QFile::copy(from.filePath(name), later.dir.filePath(name)));
    }
    later.platform.setNow(2027, 7, 2, 12, 0, 0);
    QVERIFY(later.start());
    QVERIFY(!later.program->files.firstStart);
    QVERIFY(later.platform.messages().empty());
    QCOMPARE(later.program->setup.hourMode,
             hourMode == 0 ? HourClock::Twelve : HourClock::TwentyFour);
}

QTEST_MAIN(FirstStartTest)
#include "test_first_start.moc"
