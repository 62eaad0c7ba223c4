// The alarm list and the alarm setup with the German translation installed: their captions,
// the repeat and sound choices, the month shown and a repeating alarm's mark; and the desktop
// notification's texts. Against the German written out here.

#include "alarm_fixture.h"
#include "alarms/alarm_choices.h"
#include "alarms/alarm_notice.h"
#include "alarms/alarm_options_file.h"
#include "app/translation.h"
#include "list_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>

using namespace orvant;
using namespace orvant::test;

namespace {

// Removes the translations a test installed when it ends.
struct TranslationsRemoved {
    // Reaches the translators that are children of the application object, and deleting a
    // QTranslator also uninstalls it. The tests declare this guard before they install anything,
    // so it also runs when a check returns early. It is destroyed after a Started declared later,
    // so the program is gone before its texts are.
    ~TranslationsRemoved() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

// Berlin's offsets from GMT are 1 hour in winter and 2 in summer.
const LocationSlot kBerlin{"Berlin", 1, 2, 0, 0, 0, kDstEuropean};

// The caption a control shows: a window's title, a button's or a label's text, a group's title,
// or for a slider or a box the accessible name that is read aloud.
QString caption(const QWidget& window, const QString& name) {
    // An empty name stands for the window itself, which is how the data rows called "title" ask
    // for it.
    if (name.isEmpty()) {
        return window.windowTitle();
    }
    const QWidget* w = control(&window, name);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        return group->title();
    }
    // Sliders, scroll bars and edit boxes show no caption of their own, so what is left is the
    // name given to screen readers.
    return w->accessibleName();
}

// The label that names `buddy`, as its accelerator leads to it.
QString buddyCaption(const QWidget& window, const char* buddy) {
    // Goes through the labels until one has the control as its buddy. If none has, the result is
    // an empty string, which fails the comparison in the test.
    const QWidget* target = control(&window, QString::fromLatin1(buddy));
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == target) {
            return label->text();
        }
    }
    return {};
}

// Returns the entries in the order shown, so a comparison with a list also checks their order and
// number.
QStringList entries(const QWidget& window, const char* name) {
    const auto* box = control<QComboBox>(&window, QString::fromLatin1(name));
    QStringList found;
    for (int i = 0; i < box->count(); ++i) {
        found << box->itemText(i);
    }
    return found;
}

// A started program with one alarm on 7 March 2027 (a Sunday) that repeats as `repeat`.
struct Started {
    // The fixture owns the program and `p` only borrows it. `p` stays null when the start fails,
    // so the tests check it before they go on.
    ProgramFixture f;
    Program* p = nullptr;
    explicit Started(const AlarmRepeat& repeat = {}) {
        writeZoneConfig(f);
        const AlarmRecord alarm =
            alarmAtLocation(kBerlin, makeDateTime(2027, 3, 7, 8, 0, 0), "Aufstehen");
        f.writeDataFile(kAlarmFileName, alarmFileFor({alarm}));
        // The options line carries the same time, place and message as the alarm it belongs to.
        // Without a repeat no options file is written.
        if (repeat.kind != RepeatKind::None) {
            AlarmOptions line{alarm.alarmTime, alarm.locationName, alarm.message, repeat, {}};
            f.writeDataFile(kAlarmOptionsFileName, alarmOptionsFileBytes({line}));
        }
        // The clock stands six days before the alarm, so the pass below does not make it ring.
        // Files and clock must be ready before the program starts.
        f.platform.setNow(2027, 3, 1, 9, 0, 0);
        if (f.start()) {
            p = f.program.get();
            f.tick();
        }
    }
};

// `weekdays` is a set of bits that counts for ChosenDays; the other kinds in these tests leave it
// at 0.
AlarmRepeat repeatOf(RepeatKind kind, int weekdays = 0) {
    AlarmRepeat r;
    r.kind = kind;
    r.weekdays = weekdays;
    return r;
}

} // namespace

// The tests with windows share one order: the guard that removes translations, the translation,
// then the program. A text is translated at the moment it is fetched, so a program started before
// the translation would keep English captions in whatever it had already built.
class TestAlarmGerman : public QObject {
    Q_OBJECT
private slots:
    void listCaptions_data();
    void listCaptions();
    void setupCaptions_data();
    void setupCaptions();
    void setupChoices();
    void repeatMarks_data();
    void repeatMarks();
    void noticeTexts();
    void alarmDates();
};

// Each row is named after the caption it checks, and its data are the control's object name and
// the German text expected there.
void TestAlarmGerman::listCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    QTest::newRow("title") << ""
                           << "Alarme";
    QTest::newRow("Done") << "bn_done"
                          << "Fertig";
    QTest::newRow("page bar, read aloud") << "alarmscroll"
                                          << "Seite der Alarmliste";
}

void TestAlarmGerman::listCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, german);
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    Started s;
    QVERIFY(s.p != nullptr);
    // The list has to be asked for through the program, as a click on a row's time would do, so
    // that it is built with the translation in place.
    const AlarmListDialog* list = openListFromRow(*s.p, 0);
    QVERIFY(list != nullptr);
    QCOMPARE(caption(*list, name), german);
}

void TestAlarmGerman::setupCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    QTest::newRow("title") << ""
                           << "Alarm einrichten";
    QTest::newRow("City") << "Label6"
                          << "Stadt";
    QTest::newRow("Alarm-Time") << "Label2"
                                << "Alarmzeit";
    // This label and the next differ in English by a hyphen, so they are two source texts that
    // each need a translation, though the German is the same.
    QTest::newRow("Alarm-Message") << "Label1"
                                   << "Alarmnachricht";
    QTest::newRow("Alarm Message") << "Label7"
                                   << "Alarmnachricht";
    QTest::newRow("message box, read aloud") << "alarmmessage"
                                             << "Alarmnachricht";
    QTest::newRow("day bar") << "dayscroll"
                             << "Alarmtag";
    QTest::newRow("month bar") << "monthscroll"
                               << "Alarmmonat";
    QTest::newRow("year bar") << "yearscroll"
                              << "Alarmjahr";
    QTest::newRow("hour bar") << "hourscroll"
                              << "Alarmstunde";
    QTest::newRow("minute bar") << "minscroll"
                                << "Alarmminute";
    // The alarm is on 7 March, so this is the short German month name.
    QTest::newRow("the alarm's month") << "monat"
                                       << "Mär";
    QTest::newRow("Delete Alarm") << "alarmdelete"
                                  << "Alarm löschen";
    QTest::newRow("Set Alarm") << "alarmyes"
                               << "Alarm stellen";
    QTest::newRow("Cancel") << "bn_cancel"
                            << "Abbrechen";
    QTest::newRow("no user program") << "bn_cal"
                                     << "kein Benutzerprogramm";
    QTest::newRow("Repeat and Sound") << "gb_choices"
                                      << "Wiederholung und Ton";
    // The text of a button or label includes the '&' before its shortcut letter, so the position
    // of the shortcut is checked too.
    QTest::newRow("Wave File") << "bn_soundfile"
                               << "Wave-&Datei...";
    QTest::newRow("Volume") << "lb_volume"
                            << "&Lautstärke";
    // The slider's accessible name is read aloud and has no shortcut, so there is no '&' here,
    // unlike in the label above.
    QTest::newRow("volume slider, read aloud") << "sl_volume"
                                               << "Lautstärke";
    QTest::newRow("Hear") << "bn_hear"
                          << "&Anhören";
}

void TestAlarmGerman::setupCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, german);
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    Started s;
    QVERIFY(s.p != nullptr);
    // The setup is opened from the list, so the list must be open first. Number 1 is the alarm in
    // the file, as the setup's alarms are counted from 1.
    openListFromRow(*s.p, 0);
    const AlarmSetupDialog* setup = openSetupAt(*s.p, 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(caption(*setup, name), german);
}

// The lists of the choices and the captions that lead to them.
void TestAlarmGerman::setupChoices() {
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    Started s;
    QVERIFY(s.p != nullptr);
    openListFromRow(*s.p, 0);
    const AlarmSetupDialog* setup = openSetupAt(*s.p, 1);
    QVERIFY(setup != nullptr);
    QCOMPARE(buddyCaption(*setup, "cb_repeat"), QStringLiteral("&Wiederholung"));
    QCOMPARE(buddyCaption(*setup, "cb_sound"), QStringLiteral("&Ton"));
    // The whole list is compared, so an entry that is added, dropped or moved fails here.
    QCOMPARE(entries(*setup, "cb_repeat"),
             QStringList({"Keine Wiederholung", "Jeden Tag", "Montag bis Freitag",
                          "An gewählten Wochentagen", "Jede Woche", "Jeden Monat, am selben Tag",
                          "Jeden Monat, am letzten Tag", "Jedes Jahr"}));
    const QStringList sounds = entries(*setup, "cb_sound");
    // Makes sure there is something to take first() from, which must not be called on an empty
    // list. Of the sounds only the first entry and one other are checked.
    QVERIFY(sounds.size() >= 2);
    QCOMPARE(sounds.first(), QStringLiteral("Wie unter „Alarmton“ eingestellt"));
    QVERIFY2(sounds.contains(QStringLiteral("drei Pieptöne")), qPrintable(sounds.join(", ")));
    const QStringList weekdays{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i) {
        // The boxes are numbered from 1 and start with Monday, so ck_weekday1 is "Mo" and
        // ck_weekday7 is "So".
        QCOMPARE(control<QCheckBox>(setup, QStringLiteral("ck_weekday%1").arg(i + 1))->text(),
                 weekdays[i]);
    }
}

void TestAlarmGerman::repeatMarks_data() {
    // The kind travels as a plain int and is cast back in the test, so the enum need not be known
    // to Qt's type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("weekdays");
    QTest::addColumn<QString>("german");
    QTest::newRow("daily") << int(RepeatKind::Daily) << 0 << "jeden Tag";
    QTest::newRow("Monday to Friday") << int(RepeatKind::Weekdays) << 0 << "Mo-Fr";
    // One bit for each day, starting with Monday as 1: 1 is Monday, 4 Wednesday and 64 Sunday,
    // together 69.
    QTest::newRow("Monday, Wednesday, Sunday")
        << int(RepeatKind::ChosenDays) << (1 | 4 | 64) << "Mo Mi So";
    QTest::newRow("weekly") << int(RepeatKind::Weekly) << 0 << "jede Woche";
    QTest::newRow("monthly") << int(RepeatKind::MonthlySameDay) << 0 << "jeden Monat";
    QTest::newRow("month's last day") << int(RepeatKind::MonthlyLastDay) << 0 << "Monatsletzter";
    QTest::newRow("yearly") << int(RepeatKind::Yearly) << 0 << "jedes Jahr";
}

// The list's row of a repeating alarm ends with its repeat in German.
void TestAlarmGerman::repeatMarks() {
    QFETCH(int, kind);
    QFETCH(int, weekdays);
    QFETCH(QString, german);
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    const AlarmRepeat repeat = repeatOf(static_cast<RepeatKind>(kind), weekdays);
    // The wording is checked alone first. If this passes and the row below fails, the fault lies
    // in how the list builds its row.
    QCOMPARE(repeatCaption(repeat), german);
    Started s(repeat);
    QVERIFY(s.p != nullptr);
    const AlarmListDialog* list = openListFromRow(*s.p, 0);
    QVERIFY(list != nullptr);
    const QString row = listRow(*list, 0)->text();
    // The mark follows two blanks and stands in brackets, as in "  (jeden Tag)". Only the end is
    // compared; alarmDates checks the date and place in a row.
    QVERIFY2(row.endsWith(QStringLiteral("  (%1)").arg(german)), qPrintable(row));
}

// The notification of an alarm missed while the computer slept: its title, its heading's mark and
// its actions.
void TestAlarmGerman::noticeTexts() {
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    // No program is needed: the notification is made from the alarm and the date names alone.
    RungAlarm rung;
    rung.alarm.alarmTime = makeDateTime(2027, 3, 7, 8, 0, 0);
    rung.alarm.locationName = "Berlin";
    rung.alarm.message = "Aufstehen";
    rung.missed = true;
    // The date names are default ones here, so the date at the start of the body is left out of
    // the check. The mark for a missed alarm and the message after it are what count.
    const DesktopNotice notice = alarmNotice({rung}, DateNames{});
    QCOMPARE(notice.title, QStringLiteral("ORVANT - ALARM"));
    QVERIFY2(notice.body.endsWith(QStringLiteral("  (fällig, während der Computer schlief)\n"
                                                 "Aufstehen")),
             qPrintable(notice.body));
    // Each action pairs a fixed key with the text on its button. Only the text is German, and the
    // order of the two is checked as well.
    const std::vector<std::pair<QString, QString>> actions{
        {kNoticeStop, QStringLiteral("Stopp")},
        {kNoticeSnooze, QStringLiteral("5 Min. schlummern")}};
    QCOMPARE(notice.actions, actions);
}

// Every window that shows an alarm's moment writes its month and weekday in German: the list's
// row and its local view, the setup's local preview, the list of every alarm and the
// notification.
void TestAlarmGerman::alarmDates() {
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    Started s;
    QVERIFY(s.p != nullptr);
    openAllAlarms(*s.p);
    AllAlarmsDialog* all = s.p->windows.alarms.allAlarms.data();
    QVERIFY(all != nullptr);
    // This list puts the weekday in front; 7 March 2027 is a Sunday, hence "So".
    QCOMPARE(alarmLines(*all)->topLevelItem(0)->text(AllAlarmsDialog::LocationTime),
             QStringLiteral("So 07 Mär 27  08:00"));
    // The list of one location's alarms opens only while the list of every alarm is closed.
    all->close();
    // No event loop runs between these steps, so a deletion put off by closing the window is
    // carried out here. `all` must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AlarmListDialog* list = openListFromRow(*s.p, 0);
    QVERIFY(list != nullptr);
    PressLabel* row = listRow(*list, 0);
    QCOMPARE(row->text(), QStringLiteral("07 Mär 27  08:00 Berlin"));
    // The row shows the local view only while the mouse button is held, so the text is read
    // between press and release.
    QTest::mousePress(row, Qt::LeftButton);
    QVERIFY2(row->text().startsWith(QStringLiteral(" = 07 Mär 27  ")), qPrintable(row->text()));
    QTest::mouseRelease(row, Qt::LeftButton);
    const AlarmSetupDialog* setup = openSetupAt(*s.p, 1);
    QVERIFY(setup != nullptr);
    // Only the date is compared, and the clock time after it is left open.
    QVERIFY2(localAlarmText(*setup).startsWith(QStringLiteral("  07 Mär 27  ")),
             qPrintable(localAlarmText(*setup)));
    RungAlarm rung;
    rung.alarm.alarmTime = makeDateTime(2027, 3, 7, 8, 0, 0);
    rung.alarm.locationName = "Berlin";
    rung.alarm.message = "Aufstehen";
    // This time the program's own date names are used, not default ones, so the month must be
    // German. The alarm was not missed, so no mark follows the place.
    QCOMPARE(alarmNotice({rung}, s.p->patterns.dateNames).body,
             QStringLiteral("07 Mär 27   08:00  Berlin\nAufstehen"));
}

// Creates the QApplication that the windows need and that the translations are installed on.
QTEST_MAIN(TestAlarmGerman)
#include "test_alarm_german.moc"
