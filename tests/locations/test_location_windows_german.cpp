// The location setup and the city list editor with the German translation installed: their
// captions, titles and the editor's month and Sunday texts in German, and a confirmation of the
// editor in German words with its figures in place.

#include "app/translation.h"
#include "location_fixture.h"
#include "locations/change_confirmation.h"
#include "locations/city_list_editor.h"
#include "locations/city_zones_file.h"
#include "locations/location_setup_dialog.h"
#include "mainwin/main_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace orvant;
using namespace orvant::test;

namespace {

// The text a caption shows: a label's or a button's.
QString captionOf(const QWidget& window, const QString& name) {
    // Looked up as a plain QWidget first, since the caller's name may belong to a label or to a
    // button, and the two classes share no text() in a common base.
    QWidget* found = control(&window, name);
    if (const auto* label = qobject_cast<QLabel*>(found)) {
        return label->text();
    }
    // Push buttons, radio buttons and check boxes all have their text() from QAbstractButton, so
    // one lookup serves each kind.
    return control<QAbstractButton>(&window, name)->text();
}

} // namespace

// One program serves all the tests: initTestCase opens the setup dialog and, from it, the editor,
// and the slots then run in the order declared here on those same two windows. What one row
// changes, such as a bar's position, is still there for the next.
class LocationWindowsGermanTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void captions_data();
    void captions();
    void editorBarTexts_data();
    void editorBarTexts();
    void deleteConfirmation();
    void confirmationPlurals_data();
    void confirmationPlurals();

private:
    // Any name but "setup" gives the editor. The cast gives both branches the type QWidget&, as
    // neither dialog class converts to the other. Neither pointer is tested here: Qt Test runs no
    // test function once a check in initTestCase has failed.
    QWidget& window(const QString& which) const {
        return which == u"setup" ? static_cast<QWidget&>(*setup_) : *editor_;
    }
    std::unique_ptr<ProgramFixture> f_;
    // The windows are not owned here. A QPointer turns null when its window is destroyed, which is
    // what cleanupTestCase tests for.
    QPointer<LocationSetupDialog> setup_;
    QPointer<CityListEditor> editor_;
};

void LocationWindowsGermanTest::initTestCase() {
    // The translator has to be in place before the program makes its windows, because a text once
    // fetched in another language stays as it was fetched.
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    f_ = std::make_unique<ProgramFixture>();
    // Later tests count on this list: Berlin is the entry at index 0, its offset of 1 gives "1
    // Stunde" in the delete confirmation, and the size of 2 is what must remain after Cancel.
    const CityList cities = {
        {"Berlin, Germany", 1, 2, 1, 1, 1},
        {"Kathmandu", 5.75, 5.75, 0, 0, 0},
    };
    writeWorldConfig(*f_);
    // Both files are made from the same list, so that they agree, and are written before start()
    // so that the program finds them.
    f_->writeDataFile(kCityListFileName, cityListFileBytes(cities));
    f_->writeDataFile(kCityZonesFileName, cityZonesFileBytes(cities));
    f_->platform.setNow(2026, 7, 1, 12, 0, 0);
    QVERIFY(f_->start());
    // The double-click on a row's name, with the click that comes before it.
    ClickLabel* name = f_->program->windows.main->rowNames[2];
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    setup_ = f_->program->windows.main->findChild<LocationSetupDialog*>();
    QVERIFY(setup_);
    QTest::mouseClick(control<QPushButton>(setup_, QStringLiteral("openlistedit")), Qt::LeftButton);
    // The editor is searched for under the setup dialog, not the main window, as it is opened from
    // there.
    editor_ = setup_->findChild<CityListEditor*>();
    QVERIFY(editor_);
    // findChild also finds hidden widgets, so being found does not yet show that the editor was
    // opened.
    QVERIFY(editor_->isVisible());
}

void LocationWindowsGermanTest::cleanupTestCase() {
    // This runs even when initTestCase stopped early, so either window may be missing. The editor,
    // a child of the setup dialog, is closed first.
    if (editor_) {
        editor_->close();
    }
    if (setup_) {
        setup_->close();
    }
    f_.reset();
    // Deleting a QTranslator also removes it from the application. The program is gone by then, so
    // none of its windows sees the language change.
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

// An empty name stands for the window's title.
void LocationWindowsGermanTest::captions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    const struct {
        const char* window;
        const char* name;
        const char* german;
    } rows[] = {
        {"setup", "", "ORVANT Ort einrichten"},
        {"setup", "Label3", " Ort auswählen : "},
        {"setup", "Label5", "Zeitunterschied   zu GMT"},
        {"setup", "Label2", "Stunden"},
        {"setup", "label7", "Minuten"},
        {"setup", "Label4", "Sommerzeit beginnt"},
        {"setup", "startmon", "Mär"},
        {"setup", "Label6", "Sommerzeit endet"},
        {"setup", "endmon", "Okt"},
        {"setup", "Label8", "Sommerzeit-Diff.   zu GMT"},
        {"setup", "Label14", "Stunden"},
        {"setup", "Label16", "Minuten"},
        {"setup", "openlistedit", "Städteliste bearbeiten"},
        {"setup", "Label1", "Gewählten Ort in ORVANT anzeigen"},
        {"setup", "ok", "OK"},
        {"setup", "cancel", "Abbrechen"},
        {"setup", "zoneNote", "Von Hand angelegt: folgt ihrer Sommerzeitregel"},
        {"editor", "", "Städteliste bearbeiten"},
        {"editor", "Label3", "1. Ort eingeben / auswählen : "},
        {"editor", "Label10", "Einträge"},
        {"editor", "fromDatabase", "Aus Zonendatenbank..."},
        {"editor", "Label6", "2. Zeitunterschied wählen              von  Greenwich Mean Time"},
        {"editor", "Label11", "nach"},
        {"editor", "Label5", "Zeitunterschied :"},
        {"editor", "Label2", "Stunden"},
        {"editor", "label7", "Minuten"},
        {"editor", "Label12", "3. Sommerzeit einrichten "},
        {"editor", "opt_stand0", " keine"},
        {"editor", "opt_stand1", "Europa-Standard"},
        {"editor", "opt_stand2", "US-Standard"},
        {"editor", "opt_stand3", "Besondere Daten"},
        {"editor", "opt_stand4", "UK-Standard"},
        {"editor", "opt_stand5", "Besondere Wochenenden / Monate"},
        {"editor", "dazu", "Neuer Eintrag"},
        {"editor", "change_entry", "Eintrag ändern"},
        {"editor", "loesch", "Eintrag löschen"},
        {"editor", "bn_Help", "Hilfe"},
        {"editor", "cancel", "Fertig"},
        {"editor", "Label1", "Sommerzeit beginnt am"},
        {"editor", "Label4", "Sommerzeit endet am"},
        {"editor", "Label8", "Sommerzeit-Diff. der Stadt zu GMT"},
        {"editor", "Label9", "Std."},
        {"editor", "minlab", "Min."},
    };
    for (const auto& row : rows) {
        // The window is part of the row's name because both windows have controls of the same
        // name: "setup Label3" and "editor Label3". An empty name gives "setup title".
        QTest::addRow("%s %s", row.window, *row.name ? row.name : "title")
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.name)
            << QString::fromUtf8(row.german);
    }
}

void LocationWindowsGermanTest::captions() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, german);
    // The fetched string hides the method of the same name, hence this->.
    const QWidget& shown = this->window(window);
    QCOMPARE(name.isEmpty() ? shown.windowTitle() : captionOf(shown, name), german);
}

// A bar of the editor moved, and the text beside it.
void LocationWindowsGermanTest::editorBarTexts_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("german");
    // The month bars count in two ways: smon and emon by the month of the year, 3 being "Mär", but
    // swmon and ewmon have März at 1 and October at 4. Week 5 stands for the last Sunday.
    const struct {
        const char* bar;
        int value;
        const char* label;
        const char* german;
    } rows[] = {
        {"smon", 3, "startmon", "Mär"},          {"smon", 5, "startmon", "Mai"},
        {"emon", 10, "endmon", "Okt"},           {"emon", 12, "endmon", "Dez"},
        {"sweek", 1, "startweek", "1. Sonntag"}, {"eweek", 5, "endweek", "Letzter Sonntag"},
        {"swmon", 1, "swmonlab", "März"},        {"ewmon", 4, "ewmonlab", "Okt."},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s %d", row.bar, row.value)
            << QString::fromLatin1(row.bar) << row.value << QString::fromLatin1(row.label)
            << QString::fromUtf8(row.german);
    }
}

void LocationWindowsGermanTest::editorBarTexts() {
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, german);
    auto* moved = control<QScrollBar>(editor_, bar);
    // From another value, so that the bar says it has changed.
    moved->setValue(value == moved->minimum() ? moved->maximum() : moved->minimum());
    // The label is read straight afterwards with no wait, so the editor must have updated it
    // before setValue returns.
    moved->setValue(value);
    QCOMPARE(control<QLabel>(editor_, label)->text(), german);
}

// Delete asks in German, with the city's name and its figures where the translation puts them;
// Cancel leaves the list as it is.
void LocationWindowsGermanTest::deleteConfirmation() {
    pick(*cityChooser(*editor_), 0);
    // The answer must be set before the click, which brings up the question.
    f_->platform.expectMessage(
        QStringLiteral("Ort löschen : Berlin, Germany\r\n\r\nZeitunterschied :   1 Stunde"),
        MessageAnswer::Cancel);
    QTest::mouseClick(control<QPushButton>(editor_, QStringLiteral("loesch")), Qt::LeftButton);
    // Without this check a button that did nothing would pass the count below, and back() needs at
    // least one message.
    QVERIFY(f_->platform.allExpectedShown());
    QCOMPARE(f_->platform.messages().back().title,
             QStringLiteral("Eintrag aus der Datendatei löschen"));
    QCOMPARE(chooserNames(*cityChooser(*editor_)).size(), 2);
}

// The confirmations' units take the plural form their figure asks for, hours and minutes each
// by its own figure.
void LocationWindowsGermanTest::confirmationPlurals_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("withRule");
    QTest::addColumn<QString>("german");
    // Two spaces end the prefix; each row adds a third or a minus sign in its place, as in " 1
    // Stunde" and "-1 Stunde".
    const QString first = QStringLiteral("Neuer Ort : Berlin\r\n\r\nZeitunterschied :  ");
    QTest::newRow("one hour") << 1 << 0 << false << first + " 1 Stunde";
    QTest::newRow("one hour and the rule")
        << 1 << 0 << true << first + " 1 Stunde\r\n\r\nSommerzeit Europa-Standard";
    QTest::newRow("two hours") << 2 << 0 << false << first + " 2 Stunden";
    // Zero takes the plural, while minus one below takes the singular. Minutes of zero are left
    // out.
    QTest::newRow("no hours") << 0 << 0 << false << first + " 0 Stunden";
    QTest::newRow("minus one hour") << -1 << 0 << false << first + "-1 Stunde";
    // A rule is passed here too, but with minutes other than zero the text has no line for it.
    QTest::newRow("one hour, one minute") << 1 << 1 << true << first + " 1 Stunde 1 Minute";
    QTest::newRow("five hours, thirty minutes")
        << 5 << 30 << true << first + " 5 Stunden 30 Minuten";
    // The minutes' minus sign replaces the space before them: "-3 Stunden-30 Minuten".
    QTest::newRow("minus three hours, minus thirty minutes")
        << -3 << -30 << true << first + "-3 Stunden-30 Minuten";
}

void LocationWindowsGermanTest::confirmationPlurals() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(bool, withRule);
    QFETCH(QString, german);
    // Option 1 of the editor's rule list is the European rule.
    const std::optional<int> rule = withRule ? std::optional<int>(1) : std::nullopt;
    // The heading goes in already in German, so only the offset and rule texts depend on the
    // installed translation.
    QCOMPARE(changeConfirmation(QStringLiteral("Neuer Ort : Berlin"), hours, minutes, rule),
             german);
}

QTEST_MAIN(LocationWindowsGermanTest)
#include "test_location_windows_german.moc"
