// What systemd-run and systemctl are asked: the exact argument lists, no shell in between.

#include "platform/systemd_timer.h"

#include <QRegularExpression>
#include <QTest>

using namespace orvant;

namespace {

// What the service manager makes of one argument when it starts the command, written from
// systemd.service(5), "Command lines": "$$" is "$", "${NAME}" is the value, a word that is
// "$NAME" is the value split at whitespace. Specifiers and quotes are not touched in a command
// handed over as words. Unknown variables are empty.
QStringList startedWords(const QString& word, const QProcessEnvironment& environment) {
    // Anchored at both ends, so "$HOME" matches, while "/home/ann/my$clock" goes on to the
    // character loop below.
    static const QRegularExpression wholeVariable(QStringLiteral("^\\$([A-Za-z_][A-Za-z0-9_]*)$"));
    const QRegularExpressionMatch whole = wholeVariable.match(word);
    if (whole.hasMatch()) {
        // An unknown or empty variable gives no words at all, so the argument would vanish from
        // the command line. A value with spaces would give several.
        return environment.value(whole.captured(1))
            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Tested before the brace, so "$${USER}" gives the literal text "${USER}" and not a value.
        if (word[i] == QLatin1Char('$') && i + 1 < word.size() && word[i + 1] == QLatin1Char('$')) {
            out += QLatin1Char('$');
            // Steps over the second dollar. Without it, "$$$$" would come out as three dollars and
            // not as two.
            ++i;
        } else if (word[i] == QLatin1Char('$') && i + 1 < word.size() &&
                   word[i + 1] == QLatin1Char('{')) {
            const qsizetype close = word.indexOf(QLatin1Char('}'), i + 2);
            // With no closing brace there is no variable, and the rest of the word is kept as it
            // stands.
            if (close < 0) {
                out += word.mid(i);
                break;
            }
            // In "/home/ann/${HOME}/x" the dollar is at 10 and the brace closes at 16, so four
            // characters from 12 on are the name. The word becomes "/home/ann//home/other/x".
            out += environment.value(word.mid(i + 2, close - i - 2));
            // Left on the closing brace, which the loop's own increment then passes.
            i = close;
        } else {
            // A lone dollar also ends up here, so "a$" and "my$clock" come through unchanged.
            out += word[i];
        }
    }
    // One word, even if it is empty or has spaces: only a word that is a variable as a whole is
    // split.
    return {out};
}

// Starts empty, so nothing of the test's own environment gets in. The values differ from the
// folders in the table, which makes a wrong expansion visible.
QProcessEnvironment serviceEnvironment() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/other"));
    environment.insert(QStringLiteral("USER"), QStringLiteral("other"));
    return environment;
}

} // namespace

// Two kinds of check: some tests pin a whole argument list, while the folder test undoes the
// escaping with startedWords and asks only that the program gets the folder back.
class SystemdTimerTest : public QObject {
    Q_OBJECT
private slots:
    void runArguments();
    void hostileFolderReachesTheProgram_data();
    void hostileFolderReachesTheProgram();
    void sessionVariablesAreTheSetOnes();
    void stopArguments();
};

void SystemdTimerTest::runArguments() {
    const TimedStart start{QStringLiteral("orvant-0-abc-20270320T130000"),
                           QStringLiteral("2027-03-20 13:00:00 UTC"),
                           QStringLiteral("/opt/My Programs/orvant"),
                           {QStringLiteral("--data-dir"), QStringLiteral("/home/ann/it's; $HOME")}};
    // The list is compared whole and in order, with the options before the program, since
    // systemd-run takes what follows the command as the command's own arguments. Only the dollar
    // in the folder is doubled; the quote, semicolon and space stay as they are.
    QCOMPARE(systemdRunArguments(start, {QStringLiteral("DISPLAY=:0")}),
             QStringList({"--user", "--unit=orvant-0-abc-20270320T130000",
                          "--description=ORVANT alarm", "--on-calendar=2027-03-20 13:00:00 UTC",
                          "--timer-property=Persistent=true", "--timer-property=AccuracySec=1s",
                          "--collect", "--property=KillMode=process", "--setenv=DISPLAY=:0",
                          "/opt/My Programs/orvant", "--data-dir", "/home/ann/it's; $$HOME"}));
}

void SystemdTimerTest::hostileFolderReachesTheProgram_data() {
    QTest::addColumn<QString>("folder");
    // Keeps the table honest: a row marked true is one where missing escaping would really be
    // noticed.
    QTest::addColumn<bool>("expandedIfRaw"); // whether the service manager would change it raw
    QTest::newRow("dollar word") << QStringLiteral("$HOME") << true;
    QTest::newRow("dollar in name") << QStringLiteral("/home/ann/my$clock") << false;
    QTest::newRow("braced variable") << QStringLiteral("/home/ann/${HOME}/x") << true;
    QTest::newRow("doubled dollar") << QStringLiteral("/home/ann/$$") << true;
    QTest::newRow("dollar at end") << QStringLiteral("/home/ann/a$") << false;
    QTest::newRow("specifier") << QStringLiteral("/home/ann/%h") << false;
    QTest::newRow("percents") << QStringLiteral("/home/ann/100% %%") << false;
    QTest::newRow("quotes") << QStringLiteral("/home/ann/it's \"x\"") << false;
    QTest::newRow("backslashes") << QStringLiteral("/home/ann/a\\b\\\\c\\") << false;
    QTest::newRow("semicolon") << QStringLiteral("/home/ann/a ; b;\\;") << false;
    QTest::newRow("spaces") << QStringLiteral("/home/ann/ my  clock ") << false;
    QTest::newRow("non-ASCII") << QStringLiteral("/home/ann/Zeit \u00fc\u65e5 \U0001F570") << false;
    QTest::newRow("newline") << QStringLiteral("/home/ann/a\nb") << false;
    // Raw, only the braced part would change, to "other". "$USER" is not a whole word here and
    // stays.
    QTest::newRow("all") << QStringLiteral("/h/'$USER' \"${USER}\" %u\\$; $") << true;
}

void SystemdTimerTest::hostileFolderReachesTheProgram() {
    QFETCH(QString, folder);
    QFETCH(bool, expandedIfRaw);
    // Has a dollar too, so escaping applied to the program path by mistake would show.
    const QString program = QStringLiteral("/opt/a$b/orvant");
    // No session variables are passed. The checks count from the end of the list, so the number of
    // options before the program does not matter.
    const QStringList run = systemdRunArguments({QStringLiteral("orvant-x"),
                                                 QStringLiteral("2027-01-01 00:00:00 UTC"),
                                                 program,
                                                 {QStringLiteral("--data-dir"), folder}},
                                                {});
    // The executed path is not expanded, so it stays as it is.
    QCOMPARE(run.at(run.size() - 3), program);
    QCOMPARE(run.at(run.size() - 2), QStringLiteral("--data-dir"));
    // Must decode to exactly one word: a folder split in two or dropped fails as well as a changed
    // one.
    QCOMPARE(startedWords(run.last(), serviceEnvironment()), QStringList{folder});
    // The decoder sees the danger: unescaped, such a folder would name another.
    QCOMPARE(startedWords(folder, serviceEnvironment()) != QStringList{folder}, expandedIfRaw);
}

void SystemdTimerTest::sessionVariablesAreTheSetOnes() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":36"));
    // Set but empty, which counts as not set: no "WAYLAND_DISPLAY=" is expected. HOME below has a
    // value and is still left out, as it does not describe the session.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    environment.insert(QStringLiteral("XAUTHORITY"), QStringLiteral("/run/user/1000/xauth"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/ann"));
    QCOMPARE(sessionVariables(environment),
             QStringList({"DISPLAY=:36", "XAUTHORITY=/run/user/1000/xauth"}));
}

void SystemdTimerTest::stopArguments() {
    // The unit is named without a suffix when it is started, but ".timer" must be added to stop
    // it, because a bare name means the service to systemctl.
    QCOMPARE(timerStopArguments(QStringLiteral("orvant-0-abc-20270320T130000")),
             QStringList({"--user", "stop", "orvant-0-abc-20270320T130000.timer"}));
}

QTEST_MAIN(SystemdTimerTest)
#include "test_systemd_timer.moc"
