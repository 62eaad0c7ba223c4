// The laws read from the zone files held against the zone database as Qt reads it, for every
// zone of the list over three stretches; and the rules zone files end with held against the C
// library's own reading of the same rule text, hour by hour and around every change.

#include "core/zone_file.h"
#include "core/zone_law.h"
#include "support/qt_zone_reference.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace orvant;
using namespace orvant::test;

namespace {

std::int64_t startOfYear(int y) {
    using namespace std::chrono;
    return sys_seconds{sys_days{year{y} / January / 1}}.time_since_epoch().count();
}

// The zones of the database's main list (zone1970.tab): the third column of each row.
QList<QByteArray> listedZoneIds(const QString& dir) {
    QList<QByteArray> ids;
    QFile table(dir + QStringLiteral("/zone1970.tab"));
    if (!table.open(QIODevice::ReadOnly)) {
        return ids;
    }
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> columns = line.split('\t');
        if (!line.startsWith('#') && columns.size() >= 3) {
            ids.append(columns[2].trimmed());
        }
    }
    return ids;
}

// A version-2 zone file with no listed change, one type, and `rule` as its footer.
QByteArray fileWithRule(const QByteArray& rule, int offset) {
    const auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) {
            b[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
        }
        return b;
    };
    // Counts: is-UT, is-standard, leap, time, type, characters.
    const auto header = [&] {
        return QByteArray("TZif2") + QByteArray(15, '\0') + u32(0) + u32(0) + u32(0) + u32(0) +
               u32(1) + u32(4);
    };
    const QByteArray type = u32(static_cast<quint32>(offset)) + QByteArray(2, '\0');
    const QByteArray chars("ABC\0", 4);
    return header() + type + chars + header() + type + chars + '\n' + rule + '\n';
}

// The C library's offset at `t` under the rule text `tz`.
int libraryOffset(const char* tz, std::int64_t t) {
    setenv("TZ", tz, 1);
    tzset();
    const auto moment = static_cast<std::time_t>(t);
    std::tm parts{};
    localtime_r(&moment, &parts);
    return static_cast<int>(parts.tm_gmtoff);
}

// The zone's offsets over [from, to) as the C library reads the zone file: a week at a time and
// to the second where the offset differs (every offset of the database lasts for weeks).
ReferenceZone libraryZone(const QByteArray& id, const std::string& dir, std::int64_t from,
                          std::int64_t to) {
    const std::string tz = ":" + dir + "/" + id.toStdString();
    ReferenceZone zone;
    zone.id = id;
    zone.valid = true;
    zone.offsetAtStart = libraryOffset(tz.c_str(), from);
    int offset = zone.offsetAtStart;
    for (std::int64_t t = from; t < to - 1;) {
        std::int64_t high = std::min(t + 7 * 86400, to - 1);
        const int next = libraryOffset(tz.c_str(), high);
        if (next != offset) {
            std::int64_t low = t;
            while (high - low > 1) {
                const std::int64_t mid = low + (high - low) / 2;
                (libraryOffset(tz.c_str(), mid) == next ? high : low) = mid;
            }
            zone.changes.push_back({high, next});
            offset = next;
        }
        t = std::min(t + 7 * 86400, to - 1);
    }
    return zone;
}

// Puts TZ back as it was when the guard was made.
class ZoneGuard {
public:
    ZoneGuard() {
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
    }
    ~ZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace

class TestZoneFile : public QObject {
    Q_OBJECT

private slots:
    void databaseLaws_data();
    void databaseLaws();
    void footerRules_data();
    void footerRules();
    void damagedFiles_data();
    void damagedFiles();
    void namesInAFolder_data();
    void namesInAFolder();
};

void TestZoneFile::databaseLaws_data() {
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("endYear");
    QTest::addColumn<bool>("byQt"); // else by the C library
    // The changes the files list, years in which most zones still changed their law, and
    // years after the last listed change, which only the rule at a file's end gives. Qt stops
    // following that rule a year after the last listed change; the C library does not.
    QTest::newRow("1970 to 2037, Qt") << 1970 << 2037 << true;
    QTest::newRow("1940 to 1970, Qt") << 1940 << 1970 << true;
    QTest::newRow("2000 to 2037, C library") << 2000 << 2037 << false;
    QTest::newRow("2037 to 2060, C library") << 2037 << 2060 << false;
}

void TestZoneFile::databaseLaws() {
    QFETCH(int, firstYear);
    QFETCH(int, endYear);
    QFETCH(bool, byQt);
    const ZoneGuard guard;
    const std::string dir = systemZoneDir();
    const QList<QByteArray> ids = listedZoneIds(QString::fromStdString(dir));
    if (ids.isEmpty()) {
        QSKIP("no zone1970.tab in the zone folder");
    }
    const ZoneLawSource source = databaseLawSource(dir);
    const std::int64_t from = startOfYear(firstYear);
    const std::int64_t to = startOfYear(endYear);
    int compared = 0;
    for (const QByteArray& id : ids) {
        const ReferenceZone reference =
            byQt ? referenceZone(id, from, to) : libraryZone(id, dir, from, to);
        if (!reference.valid) {
            continue;
        }
        const std::optional<ZoneLaw> law = source(id.toStdString(), from, to);
        QVERIFY2(law, id.constData());
        QCOMPARE(law->from, from);
        QCOMPARE(law->to, to);
        QVERIFY2(law->offsetAtStart == reference.offsetAtStart,
                 qPrintable(QStringLiteral("%1: %2 at the start, the database %3")
                                .arg(QString::fromLatin1(id))
                                .arg(law->offsetAtStart)
                                .arg(reference.offsetAtStart)));
        QVERIFY2(law->transitions.size() == reference.changes.size(),
                 qPrintable(QStringLiteral("%1: %2 changes, the database %3")
                                .arg(QString::fromLatin1(id))
                                .arg(law->transitions.size())
                                .arg(reference.changes.size())));
        int before = reference.offsetAtStart;
        for (std::size_t i = 0; i < reference.changes.size(); ++i) {
            const ZoneTransition& got = law->transitions[i];
            const ReferenceChange& want = reference.changes[i];
            QVERIFY2(got.at == want.at && got.after == want.offset && got.before == before,
                     qPrintable(QStringLiteral("%1: change %2 at %3 to %4, the database at %5 "
                                               "to %6")
                                    .arg(QString::fromLatin1(id))
                                    .arg(i)
                                    .arg(got.at)
                                    .arg(got.after)
                                    .arg(want.at)
                                    .arg(want.offset)));
            before = want.offset;
        }
        ++compared;
    }
    QVERIFY(compared > 300);
}

void TestZoneFile::footerRules_data() {
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<int>("changesPerYear");
    // Non-zero: the offset all the time, instead of the C library's.
    QTest::addColumn<int>("steady");

    QTest::newRow("no summer time") << QByteArray("<+0530>-5:30") << 0 << 0;
    QTest::newRow("month, week and day") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << 2 << 0;
    QTest::newRow("second week, United States") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << 2 << 0;
    QTest::newRow("southern hemisphere") << QByteArray("AEST-10AEDT,M10.1.0,M4.1.0/3") << 2 << 0;
    QTest::newRow("summer offset below standard")
        << QByteArray("IST-1GMT0,M10.5.0,M3.5.0/1") << 2 << 0;
    QTest::newRow("negative time") << QByteArray("<-02>2<-01>,M3.5.0/-1,M10.5.0/0") << 2 << 0;
    QTest::newRow("time past the day") << QByteArray("IST-2IDT,M3.4.4/26,M10.5.0") << 2 << 0;
    QTest::newRow("Julian days, no 29 February")
        << QByteArray("<-03>3<-02>,J60/2,J300/2") << 2 << 0;
    QTest::newRow("zero-based days, 29 February counted")
        << QByteArray("<+04>-4<+05>,59/2,299/2") << 2 << 0;
    QTest::newRow("summer offset given, half an hour")
        << QByteArray("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0") << 2 << 0;
    // The C library takes standard time for the hour before 05:00 GMT on 1 January; the
    // format's definition and Python's zoneinfo have summer time throughout.
    QTest::newRow("summer time all year") << QByteArray("EST5EDT,0/0,J365/25") << 0 << -14400;
}

void TestZoneFile::footerRules() {
    QFETCH(QByteArray, rule);
    QFETCH(int, changesPerYear);
    QFETCH(int, steady);
    const std::optional<ZoneFile> file = parseZoneFile(fileWithRule(rule, 12345).toStdString());
    QVERIFY(file);
    QVERIFY(file->rule);
    const ZoneGuard guard;
    // 2023 to 2029: leap and common years, and weekdays that put week 5 in week 4.
    const std::int64_t from = startOfYear(2023);
    const std::int64_t to = startOfYear(2030);
    const std::vector<ZoneFileChange> changes = file->changesIn(from, to);
    QCOMPARE(int(changes.size()), changesPerYear * 7);
    if (steady != 0) {
        for (std::int64_t t = from; t < to; t += 3600) {
            QCOMPARE(file->offsetAt(t), steady);
        }
        return;
    }
    int expected = libraryOffset(rule.constData(), from);
    QCOMPARE(file->offsetAt(from), expected);
    std::size_t next = 0;
    for (std::int64_t t = from; t < to; t += 3600) {
        while (next < changes.size() && changes[next].at <= t) {
            const ZoneFileChange& c = changes[next];
            QCOMPARE(libraryOffset(rule.constData(), c.at - 1), expected);
            QCOMPARE(libraryOffset(rule.constData(), c.at), c.offset);
            QVERIFY(c.offset != expected);
            expected = c.offset;
            ++next;
        }
        QVERIFY2(libraryOffset(rule.constData(), t) == expected,
                 qPrintable(QStringLiteral("at %1").arg(t)));
        QCOMPARE(file->offsetAt(t), expected);
    }
}

void TestZoneFile::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = fileWithRule("CET-1CEST,M3.5.0,M10.5.0/3", 3600);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another magic") << QByteArray("TZIF") + good.mid(4);
    QTest::newRow("cut in the second block") << good.left(good.size() - 40);
    QTest::newRow("cut in the first header") << good.left(30);
}

void TestZoneFile::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseZoneFile(bytes.toStdString()));
}

void TestZoneFile::namesInAFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("named"); // a regular file that starts as a zone file
    QTest::addColumn<int>("offset"); // in 2030; -1: no law
    QTest::newRow("a zone file") << "Area/Place" << true << 3600;
    QTest::newRow("a link to one") << "Area/Linked" << true << 3600;
    QTest::newRow("a zone file two folders down") << "Area/Sub/Deep" << true << -7200;
    QTest::newRow("the magic alone") << "Area/Magic" << true << -1;
    QTest::newRow("missing") << "Area/Missing" << false << -1;
    QTest::newRow("a folder") << "Area" << false << -1;
    QTest::newRow("a named pipe") << "Area/Pipe" << false << -1;
    QTest::newRow("another magic") << "Area/Other" << false << -1;
    QTest::newRow("empty") << "Area/Empty" << false << -1;
    QTest::newRow("up and back") << "../zones/Area/Place" << false << -1;
    QTest::newRow("absolute") << "/Area/Place" << false << -1;
    QTest::newRow("no name") << "" << false << -1;
}

void TestZoneFile::namesInAFolder() {
    QFETCH(QString, name);
    QFETCH(bool, named);
    QFETCH(int, offset);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString dir = top.filePath(QStringLiteral("zones"));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/Area/Sub")));
    const auto write = [&](const char* file, const QByteArray& bytes) {
        QFile out(dir + '/' + QLatin1String(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    };
    write("Area/Place", fileWithRule("CET-1", 3600));
    write("Area/Sub/Deep", fileWithRule("<-02>2", -7200));
    write("Area/Other", QByteArray("TZIF") + fileWithRule("CET-1", 3600).mid(4));
    write("Area/Empty", QByteArray());
    write("Area/Magic", QByteArray("TZif"));
    QVERIFY(QFile::link(QStringLiteral("Place"), dir + QStringLiteral("/Area/Linked")));
    // Nothing writes to the pipe: a reader that waited on it would never return.
    QCOMPARE(::mkfifo(qPrintable(dir + QStringLiteral("/Area/Pipe")), 0600), 0);

    const std::string zone = name.toStdString();
    QCOMPARE(zoneFileExists(dir.toStdString(), zone), named);
    const std::optional<ZoneLaw> law =
        databaseLawSource(dir.toStdString())(zone, startOfYear(2030), startOfYear(2031));
    QCOMPARE(law.has_value(), offset != -1);
    if (law) {
        QCOMPARE(law->offsetAtStart, offset);
        QVERIFY(law->transitions.empty());
    }
}

QTEST_GUILESS_MAIN(TestZoneFile)
#include "test_zone_file.moc"
