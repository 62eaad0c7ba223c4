// Under a dark desktop theme every text stays readable: the windows are drawn offscreen under a
// dark palette and the pixels of a text are held against the pixels around it.

#include "accessories/about_box.h"
#include "app/save_setup_dialog.h"
#include "mainwin/format_dialog.h"
#include "mainwin/main_window.h"
#include "platform/help_window.h"
#include "support/find_control.h"
#include "support/program_fixture.h"
#include "widgets/indicator_marks.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <cmath>
#include <map>

using namespace orvant;
using namespace orvant::test;

class DarkThemeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void labelsStandOutFromTheirWindow_data();
    void labelsStandOutFromTheirWindow();
    void helpHeadingsStandOutFromThePage_data();
    void helpHeadingsStandOutFromThePage();
    void optionMarksCanBeSeen_data();
    void optionMarksCanBeSeen();
};

namespace {

// A dark theme as the desktop gives it: light text on dark grey, fields darker still.
QPalette darkPalette() {
    return QPalette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
}

QPalette lightPalette() {
    return QPalette(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
}

void useTheme(bool dark) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    fitIndicatorsToPalette();
}

// The contrast ratio of two colours as the accessibility guidelines define it: 1 for equal
// colours, 21 for black on white.
double luminance(QRgb pixel) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: the background a text stands on.
QRgb commonest(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// How far the pixel that stands out most lies from the background, as a contrast ratio.
double strongestContrast(const QImage& image, const QRect& area, QRgb background) {
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            strongest = std::max(strongest, contrast(image.pixel(x, y), background));
        }
    }
    return strongest;
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Text that a reader takes in at a glance; a grey on grey of 1.5 is hard work.
constexpr double kReadable = 4.5;

QWidget* openWindow(Program& p, const QString& window) {
    if (window == "save setup") {
        p.windows.main->saveSetupEntry->trigger();
        return p.windows.saveDialog;
    }
    if (window == "quit") {
        p.windows.main->gmtDisplayEntry->trigger(); // a change: quitting asks
        p.windows.main->quitEntry->trigger();
        return p.windows.saveDialog;
    }
    if (window == "about box") {
        p.windows.main->aboutEntry->trigger();
        return p.windows.aboutBox;
    }
    return nullptr;
}

} // namespace

void DarkThemeTest::cleanup() {
    useTheme(false);
}

void DarkThemeTest::labelsStandOutFromTheirWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("dark");
    // The windows with a fixed white background keep it under any theme.
    for (const bool dark : {true, false}) {
        const char* theme = dark ? "dark" : "light";
        for (const char* window : {"save setup", "quit"}) {
            for (const char* label : {"Label1", "Label2", "Label9", "Label6"}) {
                QTest::addRow("%s, %s, %s", window, label, theme) << window << label << dark;
            }
        }
        for (const char* label : {"Label4", "qtversion", "Label3"}) {
            QTest::addRow("about box, %s, %s", label, theme) << "about box" << label << dark;
        }
    }
}

void DarkThemeTest::labelsStandOutFromTheirWindow() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(bool, dark);
    useTheme(dark);
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    QWidget* shown = openWindow(*f.program, window);
    QVERIFY(shown != nullptr);
    auto* text = shown->findChild<QLabel*>(label);
    QVERIFY2(text != nullptr && !text->text().isEmpty(), qPrintable(label));

    // Drawn as the window draws it, with the backgrounds behind the label.
    const QImage image = shown->grab(QRect(text->mapTo(shown, QPoint(0, 0)), text->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QRgb background = commonest(image, image.rect());
    QCOMPARE(QColor(background), QColor(Qt::white));
    const double seen = strongestContrast(image, image.rect(), background);
    QVERIFY2(
        seen >= kReadable,
        qPrintable(
            QStringLiteral("\"%1\" stands out only %2:1").arg(text->text()).arg(seen, 0, 'f', 2)));
    shown->close();
}

void DarkThemeTest::helpHeadingsStandOutFromThePage_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("heading"); // the page's n-th heading
    for (const bool dark : {true, false}) {
        for (const int heading : {1, 2}) {
            QTest::addRow("%s theme, heading %d", dark ? "dark" : "light", heading)
                << dark << heading;
        }
    }
}

void DarkThemeTest::helpHeadingsStandOutFromThePage() {
    QFETCH(bool, dark);
    QFETCH(int, heading);
    useTheme(dark);
    HelpWindow help;
    help.showPage(QStringLiteral("contents"));
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    QTextDocument* page = help.browser->document();
    int seen = 0;
    QTextBlock block = page->begin();
    for (; block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && ++seen == heading) {
            break;
        }
    }
    QVERIFY2(block.isValid(), "the contents page has its headings");
    QRect area = page->documentLayout()->blockBoundingRect(block).toAlignedRect();
    area.translate(0, -help.browser->verticalScrollBar()->value());
    const QImage image = picture(help.browser->viewport());
    area = area.intersected(image.rect());
    QVERIFY(!area.isEmpty());

    const QRgb background = commonest(image, image.rect());
    QVERIFY2(contrast(background, QColor(dark ? Qt::black : Qt::white).rgb()) < 3.0,
             "the page takes the theme's background");
    const double shown = strongestContrast(image, area, background);
    QVERIFY2(shown >= kReadable, qPrintable(QStringLiteral("heading \"%1\" stands out only %2:1")
                                                .arg(block.text())
                                                .arg(shown, 0, 'f', 2)));
}

void DarkThemeTest::optionMarksCanBeSeen_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark theme") << true;
    QTest::newRow("light theme") << false;
}

// An empty option must be found against the window, and a chosen one told from an empty one.
void DarkThemeTest::optionMarksCanBeSeen() {
    QFETCH(bool, dark);
    useTheme(dark);
    ProgramFixture f;
    writeWorldConfig(f);
    QVERIFY(f.start());
    control<QAction>(f.program->windows.main, "setdisplay24")->trigger();
    FormatDialog* dialog = f.program->windows.formatDialog.data();
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QRadioButton* chosen = control<QRadioButton>(dialog, "opt_t0");
    QRadioButton* empty = control<QRadioButton>(dialog, "opt_t1");
    chosen->setChecked(true);
    QVERIFY(!empty->isChecked());

    // The mark stands at the left end of the button, halfway down.
    const int markWidth =
        empty->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, empty);
    const QImage emptyImage = picture(empty);
    const QImage chosenImage = picture(chosen);
    const QPoint markCentre(markWidth / 2, emptyImage.height() / 2);
    const QRgb window = commonest(emptyImage, emptyImage.rect());

    // The empty mark, its ring or its fill, against the window around it.
    const QRect markArea(0, markCentre.y() - markWidth / 2, markWidth, markWidth);
    const double found = strongestContrast(emptyImage, markArea, window);
    QVERIFY2(found >= 1.9,
             qPrintable(QStringLiteral("an empty option stands out from the window only %1:1")
                            .arg(found, 0, 'f', 2)));
    const QRgb fill = emptyImage.pixel(markCentre);
    // The chosen mark's dot against the empty mark's fill.
    const QRgb dot = chosenImage.pixel(markCentre);
    QVERIFY2(contrast(dot, fill) >= 3.0,
             qPrintable(QStringLiteral("a chosen option differs from an empty one only %1:1")
                            .arg(contrast(dot, fill), 0, 'f', 2)));
    dialog->close();
}

QTEST_MAIN(DarkThemeTest)
#include "test_dark_theme.moc"
