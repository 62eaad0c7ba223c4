// Every bar of the editing windows has a name of its own for screen readers and for tests that
// drive the windows through the accessibility bus: a bar shows no text by itself.

#include "alarms/alarm_fixture.h"
#include "alarms/list_helpers.h"
#include "alarms/setalarm.h"
#include "alarms/xalarm.h"
#include "locations/city_list.h"
#include "locations/listedit.h"
#include "support/program_fixture.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QSet>
#include <QTest>

using namespace orvant;
using namespace orvant::test;

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyBarIsNamed_data();
    void everyBarIsNamed();
};

void AccessibleNamesTest::everyBarIsNamed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("city list editor") << "listedit";
    QTest::newRow("alarm list") << "xalarm";
    QTest::newRow("alarm setup") << "setalarm";
}

void AccessibleNamesTest::everyBarIsNamed() {
    QFETCH(QString, window);
    ProgramFixture f;
    writeZoneConfig(f);
    f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
    f.platform.setNow(2027, 3, 10, 9, 0, 30);
    QVERIFY(f.start());
    Program& p = *f.program;
    QWidget* shown = nullptr;
    std::unique_ptr<QWidget> owned;
    if (window == "listedit") {
        owned.reset(openListEditor(p, nullptr, [](bool) {}));
        shown = owned.get();
    } else {
        shown = openListFromRow(p, 0);
        if (window == "setalarm") {
            shown = openSetupAt(p, 1);
        }
    }
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->objectName(), window);

    // The window's own bars; a text box's or a list's scroll bars belong to that control.
    QList<QAbstractSlider*> bars;
    for (QAbstractSlider* bar : shown->findChildren<QAbstractSlider*>()) {
        bool inScrollArea = false;
        for (QWidget* w = bar->parentWidget(); w != nullptr && w != shown; w = w->parentWidget()) {
            inScrollArea = inScrollArea || qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        }
        if (!inScrollArea) {
            bars << bar;
        }
    }
    QVERIFY(!bars.isEmpty());
    QSet<QString> names;
    for (QAbstractSlider* bar : bars) {
        // As a screen reader gets it, through the accessibility layer.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(spoken != nullptr);
        const QString name = spoken->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(bar->objectName() + " has no name"));
        QVERIFY2(!names.contains(name), qPrintable(bar->objectName() + " shares " + name));
        names.insert(name);
    }
}

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
