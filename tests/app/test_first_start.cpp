// Start-up in a data folder without any of the data files: the defaults are written without a
// question. With any data file there, a missing one is asked about as ever.

#include "alarms/alarm_file.h"
#include "locations/city_list_file.h"
#include "storage/config_file.h"
#include "storage/layout_file.h"
#include "support/program_fixture.h"
#include "support/raw_files.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kConfigQuestion = QStringLiteral("Config File ORVANT.CFG not found or corrupted !");

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderAsksNothing();
    void anyDataFileMeansNoFirstStart_data();
    void anyDataFileMeansNoFirstStart();
    void staleTemporariesGoAtStartUp();
};

void FirstStartTest::emptyFolderAsksNothing() {
    ProgramFixture f;
    QVERIFY(QFile::remove(f.dir.filePath(kAlarmFileName)));
    QVERIFY(QFile::remove(f.dir.filePath(kLayoutFileName)));
    f.platform.setNow(2026, 7, 1, 12, 0, 0);
    QVERIFY(f.start());
    QVERIFY(f.program->firstStart);
    QVERIFY(f.platform.messages().empty());
    // The defaults are on disk: twenty London slots under the UK rule, no alarms.
    const std::string config = f.readDataFile(kConfigFileName);
    QVERIFY(config.starts_with("\"London\",0,0,0,0,4\r\n"));
    QCOMPARE(std::count(config.begin(), config.end(), '\n'), 35);
    QCOMPARE(f.readDataFile(kAlarmFileName), std::string("0\r\n"));

    // The city list is read when a dialog first needs it; it is made without a question too.
    CityList list;
    QComboBox chooser;
    loadCityList(*f.program, list, chooser);
    QVERIFY(f.platform.messages().empty());
    QCOMPARE(f.readDataFile(kCityListFileName),
             std::string("2\r\n\"London\",0,0,0,0,1\r\n\"New York\",-5,0,0,0,2\r\n"));
    QCOMPARE(entries(f.dir.path()),
             (QStringList{"orvant.alm", "orvant.cfg", "orvant.dat", "orvant.ini"}));
    QCOMPARE(f.readDataFile(kLayoutFileName).size(), kLayoutFileSize);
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
    QVERIFY(QFile::remove(f.dir.filePath(kAlarmFileName)));
    QVERIFY(QFile::remove(f.dir.filePath(kLayoutFileName)));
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
    QVERIFY(!f.program->firstStart);
}

void FirstStartTest::staleTemporariesGoAtStartUp() {
    ProgramFixture f;
    writeWorldConfig(f);
    for (const char* name : {".orvant.cfg.a1B2c3", ".orvant.alm.damaged.Zz9900", ".orvant.cfg.a1B2",
                             ".hidden", ".orvant.cfg.a1B2c3.bak"}) {
        f.writeDataFile(name, "left over");
    }
    QVERIFY(f.start());
    QVERIFY(f.platform.messages().empty());
    QCOMPARE(entries(f.dir.path()),
             (QStringList{".hidden", ".orvant.cfg.a1B2", ".orvant.cfg.a1B2c3.bak", "orvant.alm",
                          "orvant.cfg", "orvant.ini"}));
}

QTEST_MAIN(FirstStartTest)
#include "test_first_start.moc"
