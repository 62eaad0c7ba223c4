// What systemd-run and systemctl are asked: the exact argument lists, no shell in between.

#include "platform/systemd_timer.h"

#include <QTest>

using namespace orvant;

class SystemdTimerTest : public QObject {
    Q_OBJECT
private slots:
    void runArguments();
    void sessionVariablesAreTheSetOnes();
    void stopArguments();
};

void SystemdTimerTest::runArguments() {
    const TimedStart start{QStringLiteral("orvant-0-abc-20270320T130000"),
                           QStringLiteral("2027-03-20 13:00:00 UTC"),
                           QStringLiteral("/opt/My Programs/orvant"),
                           {QStringLiteral("--data-dir"), QStringLiteral("/home/ann/it's; $HOME")}};
    QCOMPARE(
        systemdRunArguments(start, {QStringLiteral("DISPLAY=:0")}),
        QStringList({"--user", "--unit=orvant-0-abc-20270320T130000", "--description=ORVANT alarm",
                     "--on-calendar=2027-03-20 13:00:00 UTC", "--timer-property=Persistent=true",
                     "--timer-property=AccuracySec=1s", "--collect", "--property=KillMode=process",
                     "--setenv=DISPLAY=:0",
                     "/opt/My Programs/orvant", "--data-dir", "/home/ann/it's; $HOME"}));
}

void SystemdTimerTest::sessionVariablesAreTheSetOnes() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":36"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    environment.insert(QStringLiteral("XAUTHORITY"), QStringLiteral("/run/user/1000/xauth"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/ann"));
    QCOMPARE(sessionVariables(environment),
             QStringList({"DISPLAY=:36", "XAUTHORITY=/run/user/1000/xauth"}));
}

void SystemdTimerTest::stopArguments() {
    QCOMPARE(timerStopArguments(QStringLiteral("orvant-0-abc-20270320T130000")),
             QStringList({"--user", "stop", "orvant-0-abc-20270320T130000.timer"}));
}

QTEST_MAIN(SystemdTimerTest)
#include "test_systemd_timer.moc"
