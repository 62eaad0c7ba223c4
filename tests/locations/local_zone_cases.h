#pragma once
// The local zones that every city of the first-start world is held against, each with a computer
// set to another zone: east and west of Greenwich, a half-hour zone without summer time, the
// three-quarter-hour and the half-hour-step zones of the south, a southern zone that changes at
// midnight and one whose summer time pauses for Ramadan.

#include <QByteArray>
#include <QTest>

namespace orvant::test {

// Columns "localZone", "computerZone" and "turn" (0, 1, ...: for samples that take turns),
// one row per local zone.
inline void addLocalZoneRows() {
    QTest::addColumn<QByteArray>("localZone");
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<int>("turn");
    int turn = 0;
    const auto row = [&turn](const char* name, const char* local, const char* computer) {
        QTest::newRow(name) << QByteArray(local) << QByteArray(computer) << turn++;
    };
    row("Berlin", "Europe/Berlin", "America/St_Johns");
    row("New York", "America/New_York", "Australia/Lord_Howe");
    row("Kolkata", "Asia/Kolkata", "America/Santiago");
    row("Chatham", "Pacific/Chatham", "Europe/Berlin");
    row("Lord Howe", "Australia/Lord_Howe", "UTC");
    row("Santiago", "America/Santiago", "Asia/Kathmandu");
    row("Casablanca", "Africa/Casablanca", "Pacific/Chatham");
}

} // namespace orvant::test
