// Why a damaged file is damaged, as the readers find it, and why a file could not be read,
// written or kept aside: the English reason byte for byte as it always was, and the same reason
// in German where the windows show it. Both written out here.

#include "alarms/alarm_file.h"
#include "alarms/alarm_options_file.h"
#include "app/translation.h"
#include "storage/asked_zones_file.h"
#include "storage/english_file_reason.h"
#include "storage/file_guard.h"
#include "storage/file_messages.h"
#include "storage/read_problem_text.h"
#include "storage/record_line.h"
#include "storage/slot_zones_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace orvant;

namespace {

using Reader = std::function<void(const std::string& bytes)>;

// These small wrappers give each reader the one signature that Reader asks for, so a table row can
// name it. Whatever the reader yields is dropped, because problemOf looks at the RecordReadError
// and nothing else.
void askedZones(const std::string& bytes) {
    readAskedZonesBytes(bytes);
}
// The table is local, so each call fills a fresh one and no row of the test sees slots left by
// another.
void slotZones(const std::string& bytes) {
    SlotTable table;
    readSlotZonesBytes(bytes, table);
}
void alarms(const std::string& bytes) {
    AlarmState state;
    readAlarmBytes(bytes, state);
}
void alarmOptions(const std::string& bytes) {
    readAlarmOptionsBytes(bytes);
}
// One item is read from a new reader, so the item at fault is number 1, as the expected texts for
// offset, date and integer say.
void offset(const std::string& bytes) {
    RecordLineReader::fromBytes(bytes).readOffset();
}
void date(const std::string& bytes) {
    RecordLineReader::fromBytes(bytes).readDate();
}
void integer(const std::string& bytes) {
    RecordLineReader::fromBytes(bytes).readInt();
}

// Each line is a quoted empty string. Twenty-one is one line past the twenty that the expected
// reason allows.
std::string twentyOneEmptyLines() {
    std::string lines;
    for (int i = 0; i < 21; ++i) {
        lines += "\"\"\r\n";
    }
    return lines;
}

// The error the reader raises for the bytes.
RecordReadError problemOf(const Reader& read, const std::string& bytes) {
    try {
        read(bytes);
    } catch (const RecordReadError& error) {
        // The error is returned by value, so the caller can use its what() and facts() after the
        // handler has ended. An exception of another type is not caught here and goes on to the
        // caller.
        return error;
    }
    // qFatal ends the whole program, so no return value is needed here. Bytes that unexpectedly
    // read well therefore stop the entire test run, not just one row.
    qFatal("the bytes were read without a problem");
}

} // namespace

// QTest keeps column values by meta type, so addColumn and QFETCH need Reader to be declared as
// one. The macro has to stand at global scope, outside the unnamed namespace, and before those
// uses.
Q_DECLARE_METATYPE(Reader)

class ReadProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reasons_data();
    void reasons();
    void unreadableFile();
    void fileReasons();
};

// The German translation stays installed for all the tests below. The English texts are thus
// checked while German is active, which shows that what() and englishReason do not follow the
// translation.
void ReadProblemsTest::initTestCase() {
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
}

// Only translators that are children of the application are found here. Deleting a QTranslator
// also takes it out of the application.
void ReadProblemsTest::cleanupTestCase() {
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

// Each row pairs damaged bytes with the reader that must reject them. In the first row the count 2
// is item 1 and the zone is item 2, so the second zone that was promised would be item 3, and that
// is the number in the reason.
void ReadProblemsTest::reasons_data() {
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // This is an alarm line without its first item, the time, which the rows put in front: "0"
    // gives the alarm that is refused for its time, while "45000" and "45001" give two alarms
    // under a count of 1.
    const std::string fullAlarm = ",\"Berlin\",45000,1,1,2,0,0,0,\"Up\"\r\n";
    const struct {
        const char* row;
        Reader read;
        std::string bytes;
        const char* english;
        const char* german;
    } rows[] = {
        {"ends early", askedZones, "2\r\n\"Europe/Berlin\"\r\n", "the file ends before item 3",
         "die Datei endet vor Eintrag 3"},
        {"no number", askedZones, "x\r\n", "item 1 is not a number: \"x\"",
         "Eintrag 1 ist keine Zahl: \"x\""},
        {"no offset", offset, "99\r\n", "item 1 is not an offset to GMT: 99.000000",
         "Eintrag 1 ist kein Zeitunterschied zu GMT: 99.000000"},
        {"no date", date, "1e9\r\n",
         "item 1 is not a date of the years 1 to 9999: 1000000000.000000",
         "Eintrag 1 ist kein Datum der Jahre 1 bis 9999: 1000000000.000000"},
        {"past 16 bits", integer, "40000\r\n", "item 1 is out of the 16-bit range: \"40000\"",
         "Eintrag 1 liegt außerhalb des 16-Bit-Bereichs: \"40000\""},
        {"negative count", askedZones, "-1\r\n", "a negative count", "eine negative Anzahl"},
        {"more lines", askedZones, "0\r\n\"Europe/Berlin\"\r\n", "more lines than the count says",
         "mehr Zeilen, als die Anzahl sagt"},
        {"twenty-one slot lines", slotZones, twentyOneEmptyLines(), "more than twenty lines",
         "mehr als zwanzig Zeilen"},
        {"no zone", askedZones, "1\r\n\"../etc\"\r\n", "\"../etc\" is no zone name",
         "„../etc“ ist kein Zonenname"},
        {"options for no time", alarmOptions, "1\r\n0\r\n", "a line for no alarm time",
         "eine Zeile ohne Alarmzeit"},
        {"repeat out of range", alarmOptions, "1\r\n45000,\"Berlin\",\"Up\",99\r\n",
         "repeat out of range: 99", "Wiederholung außerhalb des Bereichs: 99"},
        {"volume out of range", alarmOptions, "1\r\n45000,\"Berlin\",\"Up\",0,0,1,1,0,\"\",500\r\n",
         "volume out of range: 500", "Lautstärke außerhalb des Bereichs: 500"},
        {"negative alarm count", alarms, "-2\r\n", "the number of alarms is negative: -2",
         "die Anzahl der Alarme ist negativ: -2"},
        {"alarm before the calendar", alarms, "1\r\n0" + fullAlarm,
         "alarm 1 has no time after the start of the calendar",
         "Alarm 1 hat keine Zeit nach dem Beginn des Kalenders"},
        {"more alarms", alarms, "1\r\n45000" + fullAlarm + "45001" + fullAlarm,
         "the file holds more than the 1 alarms it promises",
         "die Datei enthält mehr als die 1 Alarme, die sie angibt"},
    };
    for (const auto& row : rows) {
        // The values go in by position, so their order must match that of the addColumn calls. The
        // texts are decoded as UTF-8 because the German ones hold umlauts and typographic quotes.
        QTest::newRow(row.row) << row.read << QByteArray::fromStdString(row.bytes)
                               << QString::fromUtf8(row.english) << QString::fromUtf8(row.german);
    }
}

void ReadProblemsTest::reasons() {
    QFETCH(Reader, read);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Both languages are checked on the same error: the English is the exception's own text, and
    // the German is built from its facts.
    const RecordReadError error = problemOf(read, bytes.toStdString());
    QCOMPARE(QString::fromUtf8(error.what()), english);
    QCOMPARE(readProblemText(error.facts()), german);
}

// A file that cannot be opened names its path and the system's reason, in either language.
void ReadProblemsTest::unreadableFile() {
    // The parent folder is missing as well, so opening the file fails with ENOENT.
    const std::string path = QDir::tempPath().toStdString() + "/no such folder/orvant.dat";
    try {
        RecordLineReader::fromFile(path);
        QFAIL("read a file that is not there");
    } catch (const RecordReadError& error) {
        const std::string english = path + ": " + std::strerror(ENOENT);
        QCOMPARE(std::string(error.what()), english);
        // Neither the path nor the system's text is translated, so the German form must equal the
        // English one.
        QCOMPARE(readProblemText(error.facts()), QString::fromStdString(english));
    }
}

// The program's own reasons for a file, from the operations that give them.
void ReadProblemsTest::fileReasons() {
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string folder = dir.filePath(QStringLiteral("folder")).toStdString();
    QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
    // A folder stands in for anything that is not a regular file. It is used again below to get a
    // file held.
    const ReadResult folderRead = readDataFileBytes(folder);
    QCOMPARE(folderRead.reason, std::string("not a regular file"));
    QCOMPARE(fileReasonText(folderRead.why), QStringLiteral("keine reguläre Datei"));

    QFile large(dir.filePath(QStringLiteral("large")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // 65 MiB is 68,157,440 bytes, one MiB past the limit that the reason names.
    QVERIFY(large.resize(qint64{65} * 1024 * 1024)); // sparse: no disk is written
    large.close();
    const ReadResult largeRead = readDataFileBytes(large.fileName().toStdString());
    QCOMPARE(largeRead.reason, std::string("larger than 64 MiB"));
    QCOMPARE(fileReasonText(largeRead.why), QStringLiteral("größer als 64 MiB"));

    const std::string locked = dir.filePath(QStringLiteral("locked")).toStdString();
    // The first write has to succeed, so that the second meets an existing file whose permissions
    // alone have changed.
    QVERIFY(writeFileAtomically(locked, "x").ok);
    // Only the file loses its write permission and the folder stays writable, so the refusal has
    // to come from the file's own mode.
    QVERIFY(QFile::setPermissions(QString::fromStdString(locked), QFile::ReadOwner));
    const WriteResult lockedWrite = writeFileAtomically(locked, "y");
    QCOMPARE(lockedWrite.reason, std::string("the file is read-only"));
    QCOMPARE(fileReasonText(lockedWrite.why), QStringLiteral("die Datei ist schreibgeschützt"));

    // The reason is built by hand, which spares the test from making 999 copies. The number in it
    // is the one that both texts print.
    const FileReason full{FileProblem::DamagedCopiesFull, {}, 999};
    QCOMPARE(englishReason(full), std::string("there are 999 damaged copies already"));
    QCOMPARE(fileReasonText(full), QStringLiteral("es gibt schon 999 beschädigte Kopien"));

    // A file that could not be read is held: the write that would replace it is refused.
    DataFileSafety safety;
    // The same safety object must go to both calls, since it carries the hold from the failed read
    // to the write.
    readGuarded(safety, folder);
    const WriteResult refused = writeGuarded(safety, folder, "x");
    QVERIFY(refused.refused);
    QCOMPARE(refused.reason, std::string("it could not be read (not a regular file)"));
    QCOMPARE(fileHoldText(refused.hold),
             QStringLiteral("sie konnte nicht gelesen werden (keine reguläre Datei)"));
    // This hold wraps the reason built above, so its text shows the inner reason in brackets after
    // the name of the copy, in both languages.
    const FileHold notKept{HoldCause::NotKeptAside, full, "orvant.dat.damaged"};
    QCOMPARE(englishReason(notKept),
             std::string("it could not be kept as \"orvant.dat.damaged\" (there are 999 damaged "
                         "copies already)"));
    QCOMPARE(fileHoldText(notKept),
             QStringLiteral("sie konnte nicht als „orvant.dat.damaged“ aufbewahrt werden (es "
                            "gibt schon 999 beschädigte Kopien)"));
}

// This main makes an application object, which initTestCase and cleanupTestCase reach through
// qApp.
QTEST_MAIN(ReadProblemsTest)
#include "test_read_problems.moc"
