// The German translation: every text the code gives for translation has one, keeping the
// text's placeholders and its accelerator; the locale chooses it; and a German start shows
// German texts. The shipped .ts file and the template the build makes from the code are the
// references.

#include "app/translation.h"
#include "mainwin/main_window.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace orvant;
using namespace orvant::test;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The text of the element the reader stands at; a character that XML cannot hold, such as the
// carriage returns of the message boxes' line breaks, is written as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString value = xml.attributes().value(QStringLiteral("value")).toString();
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (xml.atEnd()) {
            break;
        }
    }
    return text;
}

// The messages of a .ts file in their order.
QList<Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, false};
        } else if (xml.name() == u"source") {
            message.source = readText(xml);
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            message.finished = type.isEmpty();
            message.translation = readText(xml);
            messages.append(message);
        }
    }
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return messages;
}

const QString kGerman = QStringLiteral(ORVANT_TRANSLATIONS_DIR "/orvant_de.ts");
const QString kTemplate = QStringLiteral(ORVANT_TRANSLATION_TEMPLATE);

// "%1" to "%99" in a text, sorted: a translation may put them in another order.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    return found;
}

// The character after a single "&", which the entry's key becomes; none when there is none.
QChar accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1];
            }
            ++i;
        }
    }
    return {};
}

// Removes the translations installed by a test when it ends.
struct TranslationsRemoved {
    ~TranslationsRemoved() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void templateHoldsTheCodesTexts();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void chosenByLocale_data();
    void chosenByLocale();
    void germanStartSaysItInGerman();
    void qtsOwnTextsFollow();
    void germanDatesAndMenus();
};

// The template is made from the code by the build; without it the test below checks nothing.
void TranslationTest::templateHoldsTheCodesTexts() {
    const QList<Message> messages = readTs(kTemplate);
    QVERIFY(messages.size() > 10);
    for (const Message& message : messages) {
        QVERIFY2(!message.finished || message.translation.isEmpty(), qPrintable(message.source));
    }
}

void TranslationTest::everyTextTranslated_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    for (const Message& message : readTs(kTemplate)) {
        QString row = message.context + QLatin1Char(':') + message.source.left(50);
        row.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        QTest::newRow(row.toUtf8().constData()) << message.context << message.source;
    }
}

void TranslationTest::everyTextTranslated() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    static const QList<Message> german = readTs(kGerman);
    const auto found = std::find_if(german.begin(), german.end(), [&](const Message& m) {
        return m.context == context && m.source == source;
    });
    QVERIFY2(found != german.end(), "not in orvant_de.ts: bring it up to the code with the "
                                    "update_translations target and translate it");
    QVERIFY2(found->finished, "marked unfinished");
    QVERIFY(!found->translation.trimmed().isEmpty());
    QCOMPARE(placeholders(found->translation), placeholders(source));
    QCOMPARE(accelerator(found->translation).isNull(), accelerator(source).isNull());
}

void TranslationTest::chosenByLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("german");
    QTest::newRow("Germany") << "de_DE" << true;
    QTest::newRow("Austria, the language without its country") << "de_AT" << true;
    QTest::newRow("Switzerland") << "de_CH" << true;
    QTest::newRow("English, the texts' own") << "en_US" << false;
    QTest::newRow("French, not shipped") << "fr_FR" << false;
    QTest::newRow("C") << "C" << false;
}

void TranslationTest::chosenByLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, german);
    const TranslationsRemoved removed;
    const Message sample = readTs(kGerman).constFirst();
    QCOMPARE(installTranslation(*qApp, QLocale(locale)), german);
    const QString shown = QCoreApplication::translate(sample.context.toUtf8().constData(),
                                                      sample.source.toUtf8().constData());
    QCOMPARE(shown, german ? sample.translation : sample.source);
}

// A computer set to an offset that no zone names, against London as the local row: the message
// in the words of the German translation.
void TranslationTest::germanStartSaysItInGerman() {
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    ProgramFixture f;
    writeWorldConfig(f, 3);
    f.platform.setFixedOffset(3);
    f.platform.setGmt(makeDateTime(2026, 7, 1, 11, 0, 0));
    f.platform.expectMessage(QStringLiteral("Die Uhr des Computers ist auf GMT+3:00 eingestellt; "
                                            "die Ortszeile London steht auf GMT+1:00."),
                             MessageAnswer::Ok);
    QVERIFY(f.start());
    QVERIFY(f.platform.allExpectedShown());
    QCOMPARE(f.platform.messages().back().title, QStringLiteral("ORVANT Ortszeitzone"));
}

// The buttons of the message boxes are Qt's: its own German translation comes with ORVANT's.
void TranslationTest::qtsOwnTextsFollow() {
    const TranslationsRemoved removed;
    QVERIFY(installTranslation(*qApp, QLocale(QStringLiteral("de_DE"))));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

// Under German the main window's dates take the German weekday and month, and its menus are
// German; the English start beside it shows the English ones.
void TranslationTest::germanDatesAndMenus() {
    struct Case {
        const char* locale;
        QString header, row, menus;
    };
    const Case cases[] = {
        {"de_DE", QStringLiteral("Di  16 Mär 27   09:30"), QStringLiteral("16 Mär  09:30"),
         QStringLiteral("&Beenden|&Einstellungen|&Uhren|&?")},
        {"en_US", QStringLiteral("Tue  16 Mar 27   09:30"), QStringLiteral("16 Mar  09:30"),
         QStringLiteral("E&xit|&Settings|&Clocks|&Help")},
    };
    for (const Case& c : cases) {
        const TranslationsRemoved removed;
        installTranslation(*qApp, QLocale(QString::fromLatin1(c.locale)));
        ProgramFixture f;
        writeWorldConfig(f);
        f.platform.setNow(makeDateTime(2027, 3, 16, 9, 30, 0)); // a Tuesday in March, Berlin winter
        QVERIFY(f.start());
        MainWindow& mainWindow = *f.program->windows.main;
        QCOMPARE(mainWindow.localTimeHeader->text(), c.header);
        QCOMPARE(mainWindow.rowTimes[0]->text(), c.row);
        QStringList menus;
        for (QAction* menu : mainWindow.menuBar()->actions()) {
            menus << menu->text();
        }
        QCOMPARE(menus.join(QLatin1Char('|')), c.menus);
        // The fixed header is worked out from the names shown: the text fits.
        QVERIFY(mainWindow.localTimeHeader->width() >=
                mainWindow.localTimeHeader->fontMetrics().horizontalAdvance(c.header));
    }
}

QTEST_MAIN(TranslationTest)
#include "test_translation.moc"
