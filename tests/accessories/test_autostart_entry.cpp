// The Exec line of the start-at-login entry: every data folder name the format can carry comes
// back as it was, by the format's own reader where one is installed.

#include "accessories/autostart_entry.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

class AutostartEntryTest : public QObject {
    Q_OBJECT
private slots:
    void execArgumentQuoting_data();
    void execArgumentQuoting();
    void unwritableNames();
    void entryValidates_data();
    void entryValidates();
};

void AutostartEntryTest::execArgumentQuoting_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "/home/ann/.local/share/orvant"
                           << "/home/ann/.local/share/orvant";
    QTest::newRow("space") << "/home/ann/My Clock"
                           << "\"/home/ann/My Clock\"";
    // A percent sign starts a field code in an Exec line, so it is doubled; that alone does not
    // call for quotes.
    QTest::newRow("percent, unquoted") << "/data/100%"
                                       << "/data/100%%";
    QTest::newRow("double quote") << "/a\"b"
                                  << "\"/a\\\\\"b\"";
    QTest::newRow("dollar and backtick") << "/$x`y"
                                         << "\"/\\\\$x\\\\`y\"";
    QTest::newRow("backslash: four in the file") << "/a\\b"
                                                 << "\"/a\\\\\\\\b\"";
    QTest::newRow("apostrophe") << "/ann's"
                                << "\"/ann's\"";
    QTest::newRow("not ASCII") << "/home/jörg/Uhr"
                               << "/home/jörg/Uhr";
    // Without the quotes an empty argument would vanish from the line.
    QTest::newRow("empty") << ""
                           << "\"\"";
}

void AutostartEntryTest::execArgumentQuoting() {
    QFETCH(QString, argument);
    QFETCH(QString, written);
    const std::optional<std::string> text = execArgument(argument.toStdString());
    // An empty optional means the name cannot be written; it is ruled out here before the value is
    // read below.
    QVERIFY(text);
    QCOMPARE(QString::fromStdString(*text), written);
}

void AutostartEntryTest::unwritableNames() {
    QVERIFY(!execArgument("/a\nb"));
    QVERIFY(!execArgument("/a\tb"));
    // One unwritable name refuses the whole entry; it is not written with the folder left out.
    QVERIFY(!autostartEntryText("/usr/bin/orvant", "/data\r"));
}

void AutostartEntryTest::entryValidates_data() {
    QTest::addColumn<QString>("dataDir");
    QTest::newRow("plain") << "/home/ann/.local/share/orvant";
    QTest::newRow("every reserved character") << "/x y\"'\\><~|&;$*?#()`%z";
}

void AutostartEntryTest::entryValidates() {
    QFETCH(QString, dataDir);
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate is not installed");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvant-test.desktop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The program's path holds a space, so both arguments go through the quoting.
    const std::optional<std::string> text =
        autostartEntryText("/opt/ORVANT 1/bin/orvant", dataDir.toStdString());
    QVERIFY(text);
    file.write(text->data(), static_cast<qint64>(text->size()));
    // Closing flushes the text to disk before another process reads it.
    file.close();
    QProcess check;
    check.start(validator, {path});
    QVERIFY(check.waitForFinished());
    // The validator can print warnings and still exit with 0, so both streams have to be silent as
    // well.
    const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
    QVERIFY2(check.exitCode() == 0 && said.isEmpty(), said.constData());
}

QTEST_MAIN(AutostartEntryTest)
#include "test_autostart_entry.moc"
