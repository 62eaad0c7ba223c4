// Every window in German, walked control by control: no text it shows, and no message box or
// notification it brings up, is the English of a text whose German differs. The English and the
// German are read from the shipped .ts file, not from the code.

#include "accessories/about_box.h"
#include "accessories/user_note_window.h"
#include "alarms/alarm_fixture.h"
#include "alarms/alarm_window.h"
#include "alarms/list_helpers.h"
#include "app/save_setup_dialog.h"
#include "app/translation.h"
#include "appearance/clock_colors_dialog.h"
#include "appearance/color_setup_dialog.h"
#include "clocks/clock_fixture.h"
#include "locations/city_list.h"
#include "locations/city_list_editor.h"
#include "locations/location_fixture.h"
#include "locations/location_setup_dialog.h"
#include "locations/zone_picker.h"
#include "mainwin/dst_notice.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "storage/slot_zones_file.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

using namespace orvant;
using namespace orvant::test;

namespace {

const QString kGermanTs = QStringLiteral(ORVANT_TRANSLATIONS_DIR "/orvant_de.ts");

// A text as it is compared: without its accelerator marks and the spaces around it.
QString bare(QString text) {
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    return text.remove(mark).replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

// What a .ts file's <source> or <translation> holds, carriage returns (<byte value="xd"/>)
// written back; a plural translation gives each of its forms.
QStringList elementTexts(QXmlStreamReader& xml) {
    QStringList texts{QString()};
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element) {
            break;
        }
        if (xml.isStartElement() && xml.name() == u"numerusform") {
            if (!texts.back().trimmed().isEmpty()) {
                texts.append(QString());
            } else {
                texts.back().clear();
            }
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString value = xml.attributes().value(QStringLiteral("value")).toString();
            texts.back() += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (xml.isCharacters()) {
            texts.back() += xml.text();
        }
    }
    return texts;
}

// The English texts that German shows otherwise, whole or as patterns for those with
// placeholders, and every German text (so that a German text that happens to be some other
// text's English is not taken for English).
struct EnglishReference {
    QSet<QString> whole;
    QList<std::pair<QRegularExpression, QString>> patterns; // and the source they come from
    QSet<QString> german;

    // The source the text is the English of, or an empty string.
    QString englishOf(const QString& text) const {
        const QString b = bare(text);
        if (b.isEmpty() || german.contains(b)) {
            return {};
        }
        if (whole.contains(b)) {
            return b;
        }
        for (const auto& [pattern, source] : patterns) {
            if (pattern.match(b).hasMatch()) {
                return source;
            }
        }
        return {};
    }
};

// "%1" and "%n" stand for anything; a pattern needs some words of its own to say anything.
std::optional<QRegularExpression> patternOf(const QString& source) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    const QStringList literals = source.split(placeholder);
    if (literals.size() < 2) {
        return std::nullopt;
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    if (!word.match(literals.join(QString())).hasMatch()) {
        return std::nullopt;
    }
    QStringList escaped;
    for (const QString& literal : literals) {
        escaped << QRegularExpression::escape(literal);
    }
    return QRegularExpression(QStringLiteral("^") + escaped.join(QStringLiteral(".*")) +
                              QStringLiteral("$"));
}

EnglishReference readReference() {
    QFile file(kGermanTs);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(kGermanTs));
    }
    QXmlStreamReader xml(&file);
    QList<std::pair<QString, QStringList>> messages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"source") {
            messages.append({elementTexts(xml).front(), {}});
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            messages.back().second = elementTexts(xml);
        }
    }
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(kGermanTs), qPrintable(xml.errorString()));
    }
    EnglishReference reference;
    // A translation that is its own source is no German word: it is the English kept.
    for (const auto& [source, translations] : messages) {
        for (const QString& translation : translations) {
            if (bare(translation) != bare(source)) {
                reference.german.insert(bare(translation));
            }
        }
    }
    for (const auto& [source, translations] : messages) {
        const QString english = bare(source);
        if (std::all_of(translations.begin(), translations.end(),
                        [&](const QString& t) { return bare(t) == english; })) {
            continue;
        }
        if (const auto pattern = patternOf(english)) {
            reference.patterns.append({*pattern, english});
        } else if (!reference.german.contains(english)) {
            reference.whole.insert(english);
        }
    }
    return reference;
}

// A text and where it was seen.
struct Seen {
    QString where;
    QString text;
};

void see(QList<Seen>& seen, const QString& where, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    seen.append({where, text});
    // A text of several lines is read line by line too: a line may be a text of its own.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (lines.size() > 1) {
        for (const QString& line : lines) {
            if (!line.trimmed().isEmpty()) {
                seen.append({where, line});
            }
        }
    }
}

QString nameOf(const QObject* o) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName());
}

// The texts one control shows, tells or reads aloud, whether it is folded away or not.
void seeControl(QList<Seen>& seen, const QWidget* w) {
    const QString where = nameOf(w);
    see(seen, where + " tool tip", w->toolTip());
    see(seen, where + " what's this", w->whatsThis());
    see(seen, where + " status tip", w->statusTip());
    see(seen, where + " accessible name", w->accessibleName());
    see(seen, where + " accessible description", w->accessibleDescription());
    if (w->isWindow()) {
        see(seen, where + " title", w->windowTitle());
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        see(seen, where, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        see(seen, where, button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        see(seen, where, group->title());
    } else if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
        see(seen, where, line->text());
        see(seen, where + " placeholder", line->placeholderText());
    } else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w)) {
        see(seen, where, edit->toPlainText());
        see(seen, where + " placeholder", edit->placeholderText());
    } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < box->count(); ++i) {
            see(seen, where + " entry", box->itemText(i));
        }
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        see(seen, where, spin->specialValueText());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            see(seen, where + " tab", tabs->tabText(i));
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(w)) {
        see(seen, where + " title", menu->title());
    } else if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        const QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; header != nullptr && c < header->columnCount(); ++c) {
            see(seen, where + " heading", header->text(c));
        }
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int c = 0; c < tree->columnCount(); ++c) {
                see(seen, where + " line", tree->topLevelItem(i)->text(c));
            }
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            see(seen, where + " entry", list->item(i)->text());
        }
    }
}

void seeWindow(QList<Seen>& seen, const QWidget* window) {
    seeControl(seen, window);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        seeControl(seen, w);
    }
    for (const QAction* a : window->findChildren<QAction*>()) {
        const QString where = QStringLiteral("action \"%1\"").arg(a->objectName());
        see(seen, where, a->text());
        see(seen, where + " tool tip", a->toolTip());
        see(seen, where + " status tip", a->statusTip());
        see(seen, where + " what's this", a->whatsThis());
    }
}

// The test world, with the city list, an alarm a minute ahead, a damaged file of the program's
// own that start-up has to speak of, the local clock and clock 1 shown, and summer time begun
// since the setup was saved.
struct GermanWorld {
    GermanWorld() {
        f.writeDataFile(kCityListFileName, cityListFileBytes(defaultCityList()));
        f.writeDataFile(kAlarmFileName,
                        alarmFileFor({alarmAtLocation(
                            zones::berlin, makeDateTime(2026, 7, 15, 14, 31, 0), "Aufstehen")}));
        f.writeDataFile(kSlotZonesFileName, "x");
        f.platform.expectMessage(QString::fromLatin1(kSlotZonesFileName), MessageAnswer::Ok);
        started = startWithLayout(f, enable({0, 1}),
                                  [](SlotTable&, Setup& setup) { setup.localDstNow = 0; });
    }
    Program& p() { return *f.program; }
    ProgramFixture f;
    bool started = false;
};

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

LocationSetupDialog* openLocationSetup(Program& p) {
    QTest::mouseDClick(p.windows.main->rowNames[1], Qt::LeftButton);
    return p.windows.main->findChild<LocationSetupDialog*>();
}

CityListEditor* openCityListEditor(Program& p) {
    LocationSetupDialog* setup = openLocationSetup(p);
    if (setup == nullptr) {
        return nullptr;
    }
    QTest::mouseClick(button(*setup, "openlistedit"), Qt::LeftButton);
    return setup->findChild<CityListEditor*>();
}

// The window the row names, opened as a user opens it.
QWidget* openWindow(GermanWorld& w, const QString& window) {
    Program& p = w.p();
    MainWindow& main = *p.windows.main;
    if (window == u"main window") {
        return &main;
    }
    if (window == u"summer-time notice") {
        return main.summerTimeNotice;
    }
    if (window == u"location setup") {
        return openLocationSetup(p);
    }
    if (window == u"city list editor") {
        CityListEditor* editor = openCityListEditor(p);
        if (editor != nullptr) {
            // The delete question for the first city, answered Cancel.
            pick(*cityChooser(*editor), 0);
            w.f.platform.expectMessage(QStringLiteral(" : "), MessageAnswer::Cancel);
            QTest::mouseClick(button(*editor, "loesch"), Qt::LeftButton);
        }
        return editor;
    }
    if (window == u"zone database") {
        CityListEditor* editor = openCityListEditor(p);
        if (editor == nullptr) {
            return nullptr;
        }
        QTest::mouseClick(button(*editor, "fromDatabase"), Qt::LeftButton);
        return editor->findChild<ZonePicker*>();
    }
    if (window == u"alarm list") {
        return openListFromRow(p, 0);
    }
    if (window == u"alarm setup") {
        openListFromRow(p, 0);
        return openSetupAt(p, 1);
    }
    if (window == u"all alarms") {
        openAllAlarms(p);
        return p.windows.alarms.allAlarms.data();
    }
    if (window == u"alarm window") {
        w.f.platform.setNow(2026, 7, 15, 14, 30, 59);
        w.f.tick();
        w.f.platform.advanceSeconds(1);
        w.f.tick();
        return p.windows.alarms.alarmWindow.data();
    }
    if (window == u"format dialog") {
        control<QAction>(&main, "setdisplay24")->trigger();
        return p.windows.formatDialog.data();
    }
    if (window == u"main colours") {
        main.mainColoursEntry->trigger();
        return p.windows.colorSetup.data();
    }
    if (window == u"clock colours") {
        main.clockColoursEntry->trigger();
        return main.findChild<ClockColorsDialog*>();
    }
    if (window == u"save dialog") {
        main.saveSetupEntry->trigger();
        return p.windows.saveDialog.data();
    }
    if (window == u"about box") {
        main.aboutEntry->trigger();
        return p.windows.aboutBox.data();
    }
    if (window == u"user note") {
        main.userNoteEntry->trigger();
        return p.windows.userNote.data();
    }
    if (window == u"local clock") {
        return localClock(p);
    }
    return separateClock(p, 1);
}

} // namespace

class GermanSweepTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void referenceKnowsEnglish_data();
    void referenceKnowsEnglish();
    void windowShowsNoEnglish_data();
    void windowShowsNoEnglish();

private:
    EnglishReference reference_;
};

void GermanSweepTest::initTestCase() {
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    reference_ = readReference();
}

void GermanSweepTest::cleanupTestCase() {
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

// The reference itself: English is found, whole, with accelerators and through placeholders;
// German and texts that German keeps as they are are not.
void GermanSweepTest::referenceKnowsEnglish_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::newRow("a button") << "Cancel" << true;
    QTest::newRow("an entry with its key") << "&About..." << true;
    QTest::newRow("the same without the key") << "About..." << true;
    QTest::newRow("placeholders filled in") << "the file ends before item 3" << true;
    QTest::newRow("German") << "Abbrechen" << false;
    QTest::newRow("the same in both") << "OK" << false;
    QTest::newRow("a city") << "Berlin" << false;
}

void GermanSweepTest::referenceKnowsEnglish() {
    QFETCH(QString, text);
    QFETCH(bool, english);
    QCOMPARE(!reference_.englishOf(text).isEmpty(), english);
}

void GermanSweepTest::windowShowsNoEnglish_data() {
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"main window", "summer-time notice", "location setup", "city list editor",
          "zone database", "alarm list", "alarm setup", "all alarms", "alarm window",
          "format dialog", "main colours", "clock colours", "save dialog", "about box", "user note",
          "local clock", "separate clock"}) {
        QTest::newRow(window) << QString::fromLatin1(window);
    }
}

// Each window in a program of its own, with whatever message boxes and notifications start-up
// and the opening brought.
void GermanSweepTest::windowShowsNoEnglish() {
    QFETCH(QString, window);
    GermanWorld world;
    QVERIFY(world.started);
    QVERIFY(world.f.platform.allExpectedShown());
    const QPointer<QWidget> opened = openWindow(world, window);
    QVERIFY2(opened != nullptr && opened->isVisible(), "the window did not open");
    QList<Seen> seen;
    seeWindow(seen, opened);
    for (const MessageRequest& m : world.f.platform.messages()) {
        see(seen, QStringLiteral("message box"), m.text);
        see(seen, QStringLiteral("message box title"), m.title);
    }
    for (const auto& notice : world.f.platform.notices()) {
        see(seen, QStringLiteral("notification"), notice.notice.title);
        see(seen, QStringLiteral("notification"), notice.notice.body);
        for (const auto& [key, caption] : notice.notice.actions) {
            see(seen, QStringLiteral("notification action"), caption);
        }
    }
    QVERIFY(!seen.isEmpty());
    QStringList english;
    for (const Seen& s : seen) {
        const QString source = reference_.englishOf(s.text);
        if (!source.isEmpty()) {
            english << QStringLiteral("%1: \"%2\" (the English of \"%3\")")
                           .arg(s.where, s.text, source);
        }
    }
    english.removeDuplicates();
    if (opened != &*world.p().windows.main) {
        opened->close();
    }
    settle();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(GermanSweepTest)
#include "test_german_sweep.moc"
