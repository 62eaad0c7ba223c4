// Finding a city by typing, among the cities of a first start's world, wherever one is chosen:
// the location setup, the city list editor and the alarm setup's location (for a new alarm and
// for a stored one). The whole name with its space and a part inside it find it; the names
// offered are exactly the entries that hold the text; in the location setup only an entry of
// the list can be taken.

#include "alarms/alarm_fixture.h"
#include "alarms/alarm_list_dialog.h"
#include "alarms/alarm_setup_dialog.h"
#include "alarms/list_helpers.h"
#include "alarms/press_label.h"
#include "location_fixture.h"
#include "locations/city_list_editor.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"
#include "storage/layout_file.h"
#include "support/zone_reference.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orvant;
using namespace orvant::test;

namespace {

// 1 July 2026, 12:00 GMT; the computer is on GMT.
constexpr int kRow = 1;

struct FirstStart {
    FirstStart() {
        QFile::remove(f.dir.filePath(kAlarmFileName));
        QFile::remove(f.dir.filePath(kLayoutFileName));
        f.platform.setNow(2026, 7, 1, 12, 0, 0);
        ok = f.start() && f.program->files.firstStart;
    }
    Program& p() { return *f.program; }
    ProgramFixture f;
    bool ok = false;
};

// The chooser of each place, opened as a user opens it.
QComboBox* openChooser(FirstStart& s, const QString& place, std::unique_ptr<QWidget>& owned) {
    Program& p = s.p();
    if (place == "location setup") {
        ClickLabel* name = p.windows.main->rowNames[kRow];
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::mouseDClick(name, Qt::LeftButton);
        LocationSetupDialog* dialog = p.windows.main->findChild<LocationSetupDialog*>();
        return dialog != nullptr ? cityChooser(*dialog) : nullptr;
    }
    if (place == "editor") {
        CityListEditor* editor = openListEditor(p, nullptr, [](bool) {});
        owned.reset(editor);
        return cityChooser(*editor);
    }
    if (place == "stored alarm") {
        // Set in the first row's zone before the list reads the file.
        const LocationSlot& first = p.world.slotTable.slot[0];
        s.f.writeDataFile(
            kAlarmFileName,
            alarmFileFor({alarmAtLocation(first, makeDateTime(2026, 8, 1, 7, 0, 0))}));
    }
    QTest::mouseDClick(p.windows.main->rowTimes[kRow], Qt::LeftButton);
    if (p.windows.alarms.alarmList == nullptr) {
        return nullptr;
    }
    QTest::mouseDClick(listRow(*p.windows.alarms.alarmList, 0), Qt::LeftButton);
    return p.windows.alarms.alarmSetup != nullptr ? locationChooser(*p.windows.alarms.alarmSetup)
                                                  : nullptr;
}

// The names the search offers for the text in the box.
QStringList offered(const QComboBox& box) {
    QStringList names;
    const QAbstractItemView* popup = box.completer()->popup();
    if (popup->isVisible()) {
        for (int i = 0; i < popup->model()->rowCount(); ++i) {
            names << popup->model()->index(i, 0).data().toString();
        }
    }
    return names;
}

QStringList entriesHolding(const QComboBox& box, const QString& text) {
    QStringList names;
    for (const QString& name : chooserNames(box)) {
        if (name.contains(text, Qt::CaseInsensitive)) {
            names << name;
        }
    }
    return names;
}

// Takes the offered name as a user does: Down through the list under the box, then Return.
// Keys go to that list while it is open.
bool take(QComboBox& box, const QString& name) {
    QAbstractItemView* popup = box.completer()->popup();
    for (int i = 0; popup->isVisible() && i < popup->model()->rowCount(); ++i) {
        QTest::keyClick(popup, Qt::Key_Down);
        if (popup->currentIndex().data().toString() == name) {
            QTest::keyClick(popup, Qt::Key_Return);
            return !popup->isVisible();
        }
    }
    return false;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

class CitySearchTest : public QObject {
    Q_OBJECT
private slots:
    void typingFindsTheCity_data();
    void typingFindsTheCity();
    void onlyCitiesOfTheListAreTaken_data();
    void onlyCitiesOfTheListAreTaken();
};

void CitySearchTest::typingFindsTheCity_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    for (const char* place : {"location setup", "editor", "new alarm", "stored alarm"}) {
        const bool cities = QByteArray(place) == "location setup" || QByteArray(place) == "editor";
        const QString found =
            cities ? QStringLiteral("New York, United States") : QStringLiteral("New York");
        for (const char* typed : {"New York", "york", "w yo"}) {
            QTest::addRow("%s, \"%s\"", place, typed)
                << QString::fromLatin1(place) << QString::fromLatin1(typed) << found;
        }
    }
}

void CitySearchTest::typingFindsTheCity() {
    QFETCH(QString, place);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    FirstStart s;
    QVERIFY(s.ok);
    Program& p = s.p();
    std::unique_ptr<QWidget> owned;
    QComboBox* box = openChooser(s, place, owned);
    QVERIFY(box != nullptr);
    QVERIFY(box->count() > (place == "location setup" || place == "editor" ? 400 : 19));

    QVERIFY(box->isEditable() && box->completer() != nullptr);
    // The window opens with the box in the focus, and what is typed replaces the name in it.
    QApplication::setActiveWindow(box->window());
    QVERIFY(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }));
    QTest::qWait(0);
    QTest::keyClicks(box, typed);
    QVERIFY(!box->view()->isVisible()); // a space is typed, it does not open the list
    QCOMPARE(box->currentText(), typed);
    const QStringList names = offered(*box);
    QCOMPARE(names, entriesHolding(*box, typed));
    QVERIFY(names.contains(found));
    QVERIFY(take(*box, found));
    QCOMPARE(box->currentText(), found);
    QCOMPARE(box->itemText(box->currentIndex()), found);

    // The entry is chosen as from the list: the window shows what it shows for it.
    const QDateTime there = shownZoneTimeAt("America/New_York", p.platform.utcNow());
    if (place == "location setup") {
        auto* dialog = qobject_cast<LocationSetupDialog*>(box->window());
        QCOMPARE(dialog->selectedEntry(), box->currentIndex());
        QCOMPARE(label(*dialog, "timediff")->text(), "-5");
        QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
        QCOMPARE(p.world.slotTable.slot[kRow].name, std::string("New York"));
        QCOMPARE(p.world.slotTable.slot[kRow].zone, std::string("America/New_York"));
    } else if (place == "editor") {
        auto* editor = qobject_cast<CityListEditor*>(box->window());
        QCOMPARE(editor->selectedEntry(), box->currentIndex());
        QCOMPARE(label(*editor, "neuort")->text(), found);
        QCOMPARE(label(*editor, "timediff")->text(), "-5");
    } else {
        AlarmSetupDialog* setup = p.windows.alarms.alarmSetup;
        QCOMPARE(p.alarms.alarmSlot, box->currentIndex());
        QCOMPARE(p.world.slotTable.slot[std::size_t(p.alarms.alarmSlot)].name,
                 std::string("New York"));
        // Choosing a location shows its present time.
        QCOMPARE(label(*setup, "sethour")->text(), twoDigits(there.time().hour()));
        QCOMPARE(label(*setup, "setmin")->text(), twoDigits(there.time().minute()));
        QCOMPARE(setup->newAlarmMode, place == "stored alarm" ? 0 : 1);
    }
}

void CitySearchTest::onlyCitiesOfTheListAreTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken"); // empty: the entry shown before stays
    QTest::newRow("no such city") << "Atlantis"
                                  << "";
    QTest::newRow("part of several names") << "new "
                                           << "";
    QTest::newRow("part of one name only") << "york"
                                           << "New York, United States";
    QTest::newRow("a whole name, in other letters") << "new york, united states"
                                                    << "New York, United States";
}

void CitySearchTest::onlyCitiesOfTheListAreTaken() {
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    FirstStart s;
    QVERIFY(s.ok);
    std::unique_ptr<QWidget> owned;
    QComboBox* box = openChooser(s, QStringLiteral("location setup"), owned);
    QVERIFY(box != nullptr);
    auto* dialog = qobject_cast<LocationSetupDialog*>(box->window());
    const QString before = box->currentText();
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(box->isEditable());

    typeInto(*box, typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return); // as it reaches the box with no line taken
    const QString shown = taken.isEmpty() ? before : taken;
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(dialog->selectedEntry(), box->findText(shown));
    QTest::mouseClick(button(*dialog, "ok"), Qt::LeftButton);
    const std::string handed = shown.left(shown.indexOf(QLatin1Char(','))).toStdString();
    QCOMPARE(s.p().world.slotTable.slot[kRow].name, handed);
}

QTEST_MAIN(CitySearchTest)
#include "test_city_search.moc"
