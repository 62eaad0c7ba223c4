// "Color Setup", the save dialog and the time format dialog with the German translation installed:
// their captions are the German ones written down here, control by control.

#include "app/save_setup_dialog.h"
#include "app/translation.h"
#include "appearance/color_setup_dialog.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "support/find_control.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace orvant;
using namespace orvant::test;

namespace {

// The caption a control shows; the window's title for an empty name.
QString captionOf(const QWidget* window, const QString& name) {
    if (name.isEmpty()) {
        return window->windowTitle();
    }
    const QWidget* widget = control(window, name);
    // qobject_cast gives null for a class that does not match, and for a null widget too, so each
    // branch is entered only by its own kind of control. None of the four classes derives from
    // another, so the order of the checks does not matter.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // Asking for the base class covers push buttons, check boxes and radio buttons in one branch.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return box->title();
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        // Joining the titles lets one string comparison check the number, the order and the
        // wording of the tabs: three tabs come back as "Hauptuhren | Einzelne Uhren | Allgemein".
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i) {
            titles << tabs->tabText(i);
        }
        return titles.join(QLatin1String(" | "));
    }
    // Reached for a control of some other class. The returned text carries the name, so the failed
    // comparison in the test log says which control it was.
    return QStringLiteral("<no caption: %1>").arg(name);
}

// A program started in German; the translation goes when the test ends.
struct GermanProgram {
    // The fixture f is already constructed when this body runs, but its program has not been
    // started yet. The translation has to be installed before f.start(), because tr() looks a text
    // up at the moment it is called.
    GermanProgram() {
        installed = installTranslation(*qApp, QLocale(QStringLiteral("de_DE")));
        writeWorldConfig(f);
        // If the installation fails, start() is not called and started stays false, so a true
        // started vouches for both steps.
        started = installed && f.start();
    }
    // Deleting a QTranslator also removes it from the application. This finds translators that are
    // children of the application object, so the cleanup depends on installTranslation giving them
    // that parent. The body runs before f is destroyed, so the program still exists when its
    // language goes away.
    ~GermanProgram() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
    bool installed = false;
    bool started = false;
    ProgramFixture f;
};

} // namespace

// Each data row builds its own GermanProgram, so no row depends on what an earlier one left open,
// and a wrong caption fails its own row without stopping the rest. A new control needs just a new
// row in the matching _data function.
class GermanDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void colorSetup_data();
    void colorSetup();
    void saveDialog_data();
    void saveDialog();
    void formatDialog_data();
    void formatDialog();
    void englishAfterwards();
};

void GermanDialogsTest::colorSetup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    // The captions are compared exactly, so the leading, inner and trailing spaces belong to the
    // expected text and must not be tidied up.
    const QList<std::pair<const char*, const char*>> rows = {
        {"", "Farben einrichten"},
        {"setcol0", "     ORVANT"},
        {"setcol1", "  Systemzeit"},
        {"setcol2", "        Ort"},
        {"setcol3", "        Zeit"},
        {"setcol4", "  Ort / Symbol"},
        {"setcol5", " Zeit / Symbol"},
        {"setcol6", "   Ortszeile"},
        {"setcol7", "    Ortszeit"},
        {"stext0", "ORVANT Hintergrund"},
        {"stext1", "Systemzeit Text     Systemzeit Hintergrund"},
        {"stext2", "Ort Text   Ort Hintergrund"},
        {"stext3", "Zeit Text      Zeit Hintergrund"},
        {"stext4", "Ort für die Symbolanzeige gewählt "},
        {"stext5", "Zeit für die Symbolanzeige gewählt"},
        {"stext6", "Ortszeile Text         Ortszeile Hintergrund"},
        {"stext7", "Ortszeit Text     Ortszeit Hintergrund"},
        {"helpcolor", "HILFE"},
        {"lab0", "1. Klicken Sie oben auf ein Element, um seine Farbe zu ändern"},
        {"lab4", "„Fertig“ schließt nur das Fenster „Farben einrichten“"},
        {"colorwahl", "Hintergrundfarbe"},
        {"setdefault", "Standardfarben"},
        {"bn_newcolors", "Neue Farben setzen"},
        {"done", "Fertig"},
    };
    for (const auto& [name, german] : rows) {
        // An empty name is tagged "title" in the log, while the column itself stays empty, which
        // is what makes captionOf read the window title. The captions are decoded as UTF-8 because
        // of umlauts and German quotation marks; the control names are plain ASCII.
        QTest::newRow(*name != '\0' ? name : "title")
            << QString::fromLatin1(name) << QString::fromUtf8(german);
    }
}

void GermanDialogsTest::colorSetup() {
    QFETCH(QString, name);
    QFETCH(QString, german);
    // A failing QVERIFY or QCOMPARE returns from the test function, and the destructor of g then
    // still removes the translation, so the next row starts without it.
    GermanProgram g;
    QVERIFY(g.installed);
    QVERIFY(g.started);
    Program& p = *g.f.program;
    // trigger() does nothing on a disabled action, which would leave no dialog to read; the
    // pointer check that follows catches that before captionOf uses it.
    p.windows.main->mainColoursEntry->trigger();
    QVERIFY(p.windows.colorSetup != nullptr);
    QCOMPARE(captionOf(p.windows.colorSetup, name), german);
    p.windows.colorSetup->close();
}

void GermanDialogsTest::saveDialog_data() {
    QTest::addColumn<bool>("quitting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    // The quitting flag matters for two controls here: the title becomes "ORVANT: BEENDEN", and
    // "saveno" is expected to read "Beenden". The other captions are checked with the flag off.
    const QList<std::tuple<bool, const char*, const char*>> rows = {
        {false, "", "ORVANT: Einstellungen speichern"},
        {true, "", "ORVANT: BEENDEN"},
        {false, "Label1", "Aktuelle Einstellungen"},
        {false, "Label2", "Zeitzone der Ortszeit"},
        {false, "Label3", "Taskleistenzeit für"},
        {false, "Label4", "Zeitanzeige"},
        {false, "Label7", "Intervallanzeige"},
        {false, "Label10", "Intervallton"},
        {false, "Label11", "Alarmton"},
        {false, "Label13", "Alarm immer oben"},
        {false, "Label12", "Positionen speichern"},
        {false, "Label5", "Automatische Umstellung"},
        {false, "Label8", "Ortszeit jetzt Sommerzeit"},
        {false, "Label9", "Benutzerprogramm : "},
        {false, "newcol", " Neue Farben des Hauptfensters "},
        {false, "Label6", "Einstellungen in ORVANT.CFG speichern  ?"},
        {false, "saveyes", "Speichern"},
        {true, "saveno", "Beenden"},
        {false, "cancel", "Abbrechen"},
    };
    for (const auto& [quitting, name, german] : rows) {
        // The suffix keeps the tags of the two title rows apart: "title" and "title quitting". The
        // temporary string lives until the end of the whole statement, so the pointer from
        // qPrintable is still valid when newRow reads it.
        QTest::newRow(qPrintable(
            QStringLiteral("%1%2").arg(QString::fromLatin1(*name != '\0' ? name : "title"),
                                       quitting ? QStringLiteral(" quitting") : QString())))
            << quitting << QString::fromLatin1(name) << QString::fromUtf8(german);
    }
}

void GermanDialogsTest::saveDialog() {
    QFETCH(bool, quitting);
    QFETCH(QString, name);
    QFETCH(QString, german);
    GermanProgram g;
    QVERIFY(g.installed);
    QVERIFY(g.started);
    Program& p = *g.f.program;
    // Set before the dialog is opened, because the expected captions depend on it.
    p.askingToSaveOnQuit = quitting;
    // The answer is ignored, since the test reads captions and saves nothing.
    SaveSetupDialog* dialog = openSaveDialog(p, [](SaveAnswer) {});
    QVERIFY(dialog != nullptr);
    QCOMPARE(captionOf(dialog, name), german);
    dialog->reject();
}

void GermanDialogsTest::formatDialog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    // QTestData stores a plain character literal as a QString, so the names fit the QString column
    // without a conversion here.
    QTest::newRow("title") << "" << QString::fromUtf8("Zeit- und Datumsformat");
    QTest::newRow("SSTab1") << "SSTab1"
                            << QString::fromUtf8("Hauptuhren | Einzelne Uhren | Allgemein");
    QTest::newRow("Frame1") << "Frame1" << QString::fromUtf8("Zeitformat");
    QTest::newRow("Frame2") << "Frame2" << QString::fromUtf8("Datumsformat");
    QTest::newRow("Frame3") << "Frame3" << QString::fromUtf8("Schrift");
    QTest::newRow("Frame4") << "Frame4" << QString::fromUtf8("Zeitformat");
    QTest::newRow("Frame5") << "Frame5" << QString::fromUtf8("Datumsformat");
    QTest::newRow("Frame6") << "Frame6" << QString::fromUtf8("Schrift");
    QTest::newRow("Frame7") << "Frame7" << QString::fromUtf8("Uhr");
    // The times read the same in every language.
    QTest::newRow("opt_t0") << "opt_t0" << QString::fromUtf8("09:15");
    // The leading space stands where "09:15" has its zero; the same goes for " 7 Jan" beside "07
    // Jan". Trimming it would make the row fail.
    QTest::newRow("opt_ts3") << "opt_ts3" << QString::fromUtf8(" 9:15:32");
    QTest::newRow("opt_d0") << "opt_d0" << QString::fromUtf8("07 Jan");
    QTest::newRow("opt_ds") << "opt_ds" << QString::fromUtf8(" 7 Jan");
    QTest::newRow("opt_d_no") << "opt_d_no" << QString::fromUtf8("Kein Datum");
    QTest::newRow("opt_ds_no") << "opt_ds_no" << QString::fromUtf8("Kein Datum");
    QTest::newRow("opt_fm0") << "opt_fm0" << QString::fromUtf8("normal");
    QTest::newRow("opt_fs1") << "opt_fs1" << QString::fromUtf8("fett");
    QTest::newRow("chk_sec1") << "chk_sec1"
                              << QString::fromUtf8("Sekunden bei Ortszeit/GMT im Hauptfenster");
    QTest::newRow("chk_sec_loc") << "chk_sec_loc"
                                 << QString::fromUtf8("Sekunden bei Ortszeit/GMT in einzelner Uhr");
    QTest::newRow("opt_24") << "opt_24" << QString::fromUtf8("24 Stunden");
    QTest::newRow("opt_12") << "opt_12" << QString::fromUtf8("12 Stunden");
    QTest::newRow("ok_bn") << "ok_bn" << QString::fromUtf8("Fertig");
}

void GermanDialogsTest::formatDialog() {
    QFETCH(QString, name);
    QFETCH(QString, german);
    GermanProgram g;
    // A failed installation shows up here too, because started is set only after installed is
    // true.
    QVERIFY(g.started); // in German
    openTimeFormat(*g.f.program);
    FormatDialog* dialog = g.f.program->windows.formatDialog;
    QVERIFY(dialog != nullptr);
    QCOMPARE(captionOf(dialog, name), german);
    dialog->close();
}

// Once the translation is gone a new dialog speaks English again.
void GermanDialogsTest::englishAfterwards() {
    {
        // The inner block ends the German program, and with it the translation, before the second
        // program is created; the two never exist side by side.
        GermanProgram g;
        // Without this check the test could pass with no translation ever installed, and the
        // English title below would prove nothing.
        QVERIFY(g.installed);
    }
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    f.program->windows.main->mainColoursEntry->trigger();
    QVERIFY(f.program->windows.colorSetup != nullptr);
    QCOMPARE(f.program->windows.colorSetup->windowTitle(), QStringLiteral("Color Setup"));
    f.program->windows.colorSetup->close();
}

// The macro supplies main() and creates the application object first, which GermanProgram needs
// for qApp.
QTEST_MAIN(GermanDialogsTest)
#include "test_german_dialogs.moc"
