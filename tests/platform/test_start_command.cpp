// The user's program started through the desktop: the program and its arguments are started
// directly, so nothing in them means anything to a shell.

#include "platform/desktop_platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

class TestStartCommand : public QObject {
    Q_OBJECT
private slots:
    void noShellSeesTheLine();
};

void TestStartCommand::noShellSeesTheLine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path())); // the program starts in the working directory
    DesktopPlatform platform;
    const CommandResult result = platform.startCommand(
        {"touch", "mark file", ";", "touch", "x$(touch", "y)", ">", "z", "'q'"});
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY2(result.started, qPrintable(result.error));

    // touch made one file per word it was given. A shell would have made "mark file", "y", "x",
    // "z" and "q" instead.
    QStringList expected{"mark file", ";", "touch", "x$(touch", "y)", ">", "z", "'q'"};
    expected.sort();
    auto files = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(files(), expected, 10000);
}

QTEST_GUILESS_MAIN(TestStartCommand)
#include "test_start_command.moc"
