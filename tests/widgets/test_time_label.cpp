// The time label looks exactly like a plain label with the same text, font, colours and
// alignment, also after it repainted only its seconds.

#include "widgets/time_label.h"
#include "widgets/time_text.h"
#include "widgets/typeface.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

using namespace orvant;

namespace {

// Compares TimeLabel with a QLabel of the same text and look, pixel by pixel, and checks when it
// takes seconds without a text. The tests of partial repainting show the label in a window, let
// events run between text changes so that they are painted one by one, and then grab the screen;
// rendering the label afresh would hide a stale piece. Text arrives whole through setText() or
// setTimeText(), the latter with a key, and showSecond() then changes only the seconds under that
// key.
void dress(QLabel& label, const QFont& font, Qt::Alignment alignment, QSize size,
           QColor text = QColor(0, 255, 0), QColor background = QColor(0, 0, 128)) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label.setPalette(palette);
    // A child widget fills its background with the Window colour only when this is set; otherwise
    // its parent's background would show through.
    label.setAutoFillBackground(true);
    label.setFont(font);
    label.setAlignment(alignment);
    // The fixed size keeps a layout from stretching the label, so that its pixels can be laid over
    // those of a plain label of the same size.
    label.setFixedSize(size);
}

// Paints the whole widget afresh, shown or not. The image has the widget's logical size, so it
// matches a screen grab only at a device pixel ratio of 1.
QImage picture(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined memory; with a fixed colour under it, a pixel that only one of
    // two labels paints counts as a difference every time.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// Images of different sizes give -1, which fails like any other difference, since the callers
// expect exactly 0.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The seconds of "... h:mm:ss" or "... h:mm:ss a", read apart from the label.
int secondsOf(const QString& text) {
    // A closing a or p is skipped together with the space before it: "15 Jan  9:30:07 p" has 17
    // characters, so end is 15 and the two characters from 13 are "07". The text must have
    // seconds, or the minutes would be returned.
    const qsizetype end = text.endsWith(QLatin1Char('a')) || text.endsWith(QLatin1Char('p'))
                              ? text.size() - 2
                              : text.size();
    return text.mid(end - 2, 2).toInt();
}

// The rectangles a widget is asked to paint.
class PaintSpy : public QObject {
public:
    // Only paints after this point are recorded, so a test creates the spy once the first full
    // paint is over. Qt removes the filter when the spy is destroyed.
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // This is the bounding rectangle of the painted region, in the widget's own
            // coordinates: two separate pieces in one event are recorded as one rectangle that
            // spans both.
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        // False passes the event on to the widget; true would swallow the paint and leave the old
        // pixels on the screen.
        return false;
    }
};

} // namespace

// Each test runs once for every row of the slot with _data added to its name, and its QFETCH names
// and types must match the columns added there.
class TimeLabelTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheSeconds_data();
    void findsTheSeconds();
    void looksLikePlainLabel_data();
    void looksLikePlainLabel();
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
    void keptSecondsLookRight_data();
    void keptSecondsLookRight();
    void oneLabelInANewLook_data();
    void oneLabelInANewLook();
    void coveredPartStaysCovered_data();
    void coveredPartStaysCovered();
    void secondsHandedAlone_data();
    void secondsHandedAlone();
    void secondsRefused_data();
    void secondsRefused();
};

void TimeLabelTest::findsTheSeconds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // The position is the index of the first seconds digit: date and spaces take 0 to 7 and
    // "09:30:" takes 8 to 13, which leaves 14.
    QTest::newRow("row") << "15 Jan  09:30:15" << 14;
    QTest::newRow("12-hour") << "15 Jan  9:30:15 a" << 13;
    QTest::newRow("header") << "Sun  07 Jan 96   09:15:32" << 23;
    QTest::newRow("GMT label") << "GMT :  07 Jan 96   08:15:32" << 25;
    QTest::newRow("no date") << "  9:15:32 p" << 7;
    // One colon alone is not enough: the 30 before the marker is the minutes and must not be taken
    // for seconds.
    QTest::newRow("no seconds") << "15 Jan  09:30 a" << -1;
    QTest::newRow("a name") << "Berlin" << -1;
    // The shape is right but 75 is no second, so the value has to be looked at as well as the
    // colons.
    QTest::newRow("not a second") << "09:30:75" << -1;
}

void TimeLabelTest::findsTheSeconds() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(secondsPosition(text), position);
}

void TimeLabelTest::looksLikePlainLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    // The column holds an int, so the alignment is stored as one here and turned back into
    // Qt::Alignment in the test.
    const int centre = Qt::AlignCenter;
    QTest::newRow("row") << "15 Jan  09:30:15" << 9.75 << false << centre << QSize(130, 20);
    QTest::newRow("row bold") << "28 May  22:58:58" << 9.75 << true << centre << QSize(130, 20);
    QTest::newRow("12-hour") << "15 Jan  9:30:07 p" << 9.75 << false << centre << QSize(131, 21);
    QTest::newRow("header") << "Wed  07 Jan 96   09:15:32" << 9.75 << false << centre
                            << QSize(200, 19);
    QTest::newRow("GMT label") << "GMT :  17 Nov 26   18:11:41" << 9.75 << true << centre
                               << QSize(221, 22);
    QTest::newRow("small clock") << "3 Sep  1:04:19 a" << 8.25 << true << centre << QSize(117, 17);
    QTest::newRow("no date, left") << "  9:15:32 p" << 9.75 << false
                                   << int(Qt::AlignLeft | Qt::AlignVCenter) << QSize(120, 20);
    QTest::newRow("right, top") << "01 Feb  00:00:00" << 12.0 << false
                                << int(Qt::AlignRight | Qt::AlignTop) << QSize(170, 30);
    // Text that does not fit must be cut off at the same pixels as in a plain label.
    QTest::newRow("narrower than its text")
        << "01 Feb  10:10:10" << 9.75 << false << centre << QSize(60, 14);
    // Texts without seconds, like this one and the name below, have no part to treat apart and
    // must still come out the same.
    QTest::newRow("no seconds") << "15 Jan  09:30 a" << 9.75 << false << centre << QSize(130, 20);
    QTest::newRow("a name") << "* Kolkata" << 8.25 << true << centre << QSize(130, 18);
}

// Neither label is ever shown; both are rendered whole, so this covers the full painting only.
// What a partial repaint leaves behind is for the tests that grab the screen.
void TimeLabelTest::looksLikePlainLabel() {
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    const QFont font = sansSerifFont(points, bold);
    QLabel plain;
    TimeLabel timed;
    dress(plain, font, Qt::Alignment(alignment), size);
    dress(timed, font, Qt::Alignment(alignment), size);
    plain.setText(text);
    timed.setText(text);
    const QImage expected = picture(plain);
    QCOMPARE(differingPixels(picture(timed), expected), 0);
}

void TimeLabelTest::repaintsOnlyWhatChanged_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("digits"); // how many changed digits are repainted; 0: all of it
    // Going from 15 to 16 changes one digit, but the seconds are expected to be repainted as a
    // pair.
    QTest::newRow("a second on") << "15 Jan  09:30:15"
                                 << "15 Jan  09:30:16" << 2;
    QTest::newRow("12-hour") << "15 Jan  9:30:59 a"
                             << "15 Jan  9:30:00 a" << 2;
    QTest::newRow("header") << "Sun  07 Jan 96   09:15:32"
                            << "Sun  07 Jan 96   09:15:41" << 2;
    // From 30:59 to 31:00 the piece runs from the first digit of the minutes to the last of the
    // seconds, with the colon between them.
    QTest::newRow("a new minute") << "15 Jan  09:30:59"
                                  << "15 Jan  09:31:00" << 4;
    QTest::newRow("12-hour, a new minute") << "15 Jan  9:30:59 p"
                                           << "15 Jan  9:31:00 p" << 4;
    // The seconds are the same, yet the piece is expected to reach from the minutes to the end of
    // the seconds, as for any other new minute.
    QTest::newRow("a new minute, the same second") << "15 Jan  09:30:15"
                                                   << "15 Jan  09:42:15" << 4;
    // Once the hour changes, the expected repaint is the whole label and no longer a piece of it.
    QTest::newRow("a new hour") << "15 Jan  09:59:59"
                                << "15 Jan  10:00:00" << 0;
    QTest::newRow("a new day") << "15 Jan  23:59:59"
                               << "16 Jan  00:00:00" << 0;
    // The text gets shorter, and as it is centred the characters that remain move too, so no part
    // of the old picture can stay.
    QTest::newRow("seconds dropped") << "15 Jan  09:30:15"
                                     << "15 Jan  09:30" << 0;
}

// Shown on the offscreen screen, whose pictures are what was really painted, piece by piece.
void TimeLabelTest::repaintsOnlyWhatChanged() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, digits);
    const QFont font = sansSerifFont(9.75, false);
    const QSize size(190, 22);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins the label starts at the window's corner, where the comparison at the end
    // cuts it out of the grab.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* timed = new TimeLabel(&window);
    dress(*timed, font, Qt::AlignCenter, size);
    layout->addWidget(timed);
    timed->setText(before);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Finishes the first full paint before the spy is installed; recorded later, it could be
    // mistaken for the repaint under test.
    QApplication::processEvents();

    // The label fills its own background: Qt's painter for it is left out.
    QVERIFY(timed->testAttribute(Qt::WA_OpaquePaintEvent));
    PaintSpy spy(timed);
    timed->setText(after);
    QApplication::processEvents();
    QVERIFY(!spy.rects.empty());
    const QRect painted = spy.rects.back();
    if (digits > 0) {
        // A digit is some 8 pixels wide, the colon between minutes and seconds some 4.
        const int widest = digits * 10 + (digits > 2 ? 6 : 0);
        // Two digits may take 12 to 20 pixels and four with the colon 24 to 46 (4 * 10 + 6).
        // Repainting all 190 pixels breaks the upper bound, and a piece too narrow for the digits
        // breaks the lower one.
        QVERIFY2(painted.width() <= widest, qPrintable(QString::number(painted.width())));
        QVERIFY2(painted.width() >= digits * 6, qPrintable(QString::number(painted.width())));
    } else {
        QCOMPARE(painted, timed->contentsRect());
    }
    QCOMPARE(timed->text(), after);

    QLabel plain;
    dress(plain, font, Qt::AlignCenter, size);
    plain.setText(after);
    // The grab joins the newly painted piece with the pixels left from the first paint, so both a
    // wrong piece and a wrong leftover show up.
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(differingPixels(shown.copy(QRect(QPoint(0, 0), size)), picture(plain)), 0);
}

// The pixels of a second are kept once shown, for the labels that look alike: a label that
// looks otherwise, or the same label in a later minute, still looks like a plain label.
void TimeLabelTest::keptSecondsLookRight_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("second"); // the second label's text; its seconds change to 16
    const QColor green(0, 255, 0);
    const QColor navy(0, 0, 128);
    // Only the minute differs from the first label's text, so the digits of second 16 are the same
    // and in the same place.
    QTest::newRow("the same look, a later minute")
        << green << navy << false << 190 << "15 Jan  09:31:15";
    QTest::newRow("another text colour")
        << QColor(255, 255, 0) << navy << false << 190 << "15 Jan  09:30:15";
    QTest::newRow("another background")
        << green << QColor(128, 0, 0) << false << 190 << "15 Jan  09:30:15";
    QTest::newRow("bold") << green << navy << true << 190 << "15 Jan  09:30:15";
    // One pixel more in width is enough to change the place of centred text, so the width may not
    // be ignored when looks are compared.
    QTest::newRow("another place") << green << navy << false << 191 << "15 Jan  09:30:15";
    // The label has the same size, but the shorter date makes the centred text narrower and its
    // seconds stand elsewhere.
    QTest::newRow("another day, narrower date")
        << green << navy << false << 190 << "1 Jan  09:30:15";
}

// The first label shows 16 before the other one does, in a look that differs in most rows. If
// pixels kept for the first were used for a label they do not fit, the other label would differ
// from the plain one.
void TimeLabelTest::keptSecondsLookRight() {
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(bool, bold);
    QFETCH(int, width);
    QFETCH(QString, second);
    const QFont font = sansSerifFont(9.75, false);
    const QSize size(190, 22);
    const QSize otherSize(width, 22);
    const QFont otherFont = sansSerifFont(9.75, bold);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = new TimeLabel(&window);
    auto* other = new TimeLabel(&window);
    dress(*first, font, Qt::AlignCenter, size);
    dress(*other, otherFont, Qt::AlignCenter, otherSize, text, background);
    layout->addWidget(first, 0, Qt::AlignLeft);
    layout->addWidget(other, 0, Qt::AlignLeft);
    first->setText(QStringLiteral("15 Jan  09:30:15"));
    other->setText(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // The first label shows second 16 and 17, then the other label 16.
    for (const char* shown : {"15 Jan  09:30:16", "15 Jan  09:30:17"}) {
        first->setText(QString::fromLatin1(shown));
        // Each text needs its own paint. Without this the 16 would be replaced by 17 before it was
        // ever drawn, and the test would prove nothing about kept pixels.
        QApplication::processEvents();
    }
    QString after = second;
    // The rows' texts end in their seconds, with no a or p behind, so the last two characters are
    // the ones to change: "15 Jan  09:31:15" becomes "15 Jan  09:31:16".
    after.replace(after.size() - 2, 2, QStringLiteral("16"));
    other->setText(after);
    QApplication::processEvents();

    QLabel plain;
    dress(plain, otherFont, Qt::AlignCenter, otherSize, text, background);
    plain.setText(after);
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // The other label is cut out at its own position in the window, since it lies below the first.
    QCOMPARE(differingPixels(shown.copy(QRect(other->pos(), otherSize)), picture(plain)), 0);
}

// A label that kept its seconds and then gets another look (colours, font, the digits' place)
// shows the next second in the new look; a new minute in the same look reuses the kept ones.
void TimeLabelTest::oneLabelInANewLook_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("next"); // its next text; its seconds change to 16 after it
    const QColor navy(0, 0, 128);
    QTest::newRow("the same look, a later minute") << navy << false << "15 Jan  09:31:15";
    QTest::newRow("another background") << QColor(128, 0, 0) << false << "15 Jan  09:30:15";
    QTest::newRow("bold") << navy << true << "15 Jan  09:30:15";
    QTest::newRow("another day, the digits elsewhere") << navy << false << "1 Jan  09:30:15";
}

// Uses one label for both looks: it shows 16 in the old look, is dressed anew, takes a text with
// second 15 and then goes to 16 again. The result must match a plain label in the new look, not
// the 16 drawn earlier.
void TimeLabelTest::oneLabelInANewLook() {
    QFETCH(QColor, background);
    QFETCH(bool, bold);
    QFETCH(QString, next);
    const QColor text(0, 255, 0);
    const QSize size(190, 22);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new TimeLabel(&window);
    dress(*label, sansSerifFont(9.75, false), Qt::AlignCenter, size);
    layout->addWidget(label, 0, Qt::AlignLeft);
    label->setText(QStringLiteral("15 Jan  09:30:15"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Seconds 16 and 17 are kept in the first look.
    for (const char* shown : {"15 Jan  09:30:16", "15 Jan  09:30:17"}) {
        label->setText(QString::fromLatin1(shown));
        QApplication::processEvents();
    }
    const QFont font = sansSerifFont(9.75, bold);
    // Font and colours are replaced on a label that is already shown and has painted seconds in
    // its former look.
    dress(*label, font, Qt::AlignCenter, size, text, background);
    // Second 15 comes first in the new look, so that the step to 16 changes nothing but the
    // seconds; that is the step in which an old 16 could wrongly come back.
    label->setText(next);
    QApplication::processEvents();
    QString after = next;
    after.replace(after.size() - 2, 2, QStringLiteral("16"));
    label->setText(after);
    QApplication::processEvents();

    QLabel plain;
    dress(plain, font, Qt::AlignCenter, size, text, background);
    plain.setText(after);
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(differingPixels(shown.copy(QRect(label->pos(), size)), picture(plain)), 0);
}

// A widget over part of the seconds keeps its pixels when the seconds change below it, and the
// rest of the label still looks like a plain label, wherever the label sits in its window.
void TimeLabelTest::coveredPartStaysCovered_data() {
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<QString>("cover"); // which part of the seconds' columns the cover takes
    QTest::newRow("left half") << QPoint(0, 0) << "left";
    // With the label away from the window's corner, label and window coordinates differ, and
    // pixels put down in the wrong ones land beside their place.
    QTest::newRow("right half, the label moved right") << QPoint(13, 0) << "right";
    QTest::newRow("top half, the label moved down") << QPoint(0, 9) << "top";
    QTest::newRow("bottom half, the label moved both ways") << QPoint(7, 5) << "bottom";
}

// Finds the changing columns from two plain labels, lays a red widget over half of them or over
// half the label's height, runs the seconds below it and checks both parts of the picture.
void TimeLabelTest::coveredPartStaysCovered() {
    QFETCH(QPoint, labelAt);
    QFETCH(QString, cover);
    const QFont font = sansSerifFont(9.75, false);
    const QSize size(190, 22);
    const QString before = QStringLiteral("15 Jan  09:30:15");
    const QString after = QStringLiteral("15 Jan  09:30:17");

    // Where the seconds put ink: the columns in which plain labels of two seconds differ.
    QLabel plainBefore;
    QLabel plainAfter;
    dress(plainBefore, font, Qt::AlignCenter, size);
    dress(plainAfter, font, Qt::AlignCenter, size);
    plainBefore.setText(before);
    plainAfter.setText(after);
    const QImage expected = picture(plainAfter);
    const QImage old = picture(plainBefore);
    // The start values lie outside the label on opposite sides, so the first differing pixel sets
    // both; if no pixel differs, right stays below left and the check after the loop fails.
    int left = size.width();
    int right = -1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (old.pixel(x, y) != expected.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY(right > left);
    // The middle of the changing columns, not of the label, so that a left or right cover cuts
    // through ink that changes. 15 and 17 share their first digit, so with digits of equal width
    // this is the middle of the last one.
    const int middle = (left + right) / 2;
    QRect covered; // in the label
    if (cover == QLatin1String("left")) {
        // Built from two corners, a QRect includes both, hence the height less one; the left and
        // the right cover each include the middle column.
        covered = QRect(QPoint(0, 0), QPoint(middle, size.height() - 1));
    } else if (cover == QLatin1String("right")) {
        covered = QRect(QPoint(middle, 0), QPoint(size.width() - 1, size.height() - 1));
    } else if (cover == QLatin1String("top")) {
        covered = QRect(0, 0, size.width(), size.height() / 2);
    } else {
        // The height is what the top half leaves over, so the two halves make up the full height
        // even when it is odd; here both are 11 of 22.
        covered = QRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2);
    }

    QWidget window;
    // Leaves 10 pixels to spare beyond the moved label, so it is never cut off by the window: with
    // the label at 13, 0 the window is 213 by 32.
    window.setFixedSize(size + QSize(labelAt.x(), labelAt.y()) + QSize(10, 10));
    auto* timed = new TimeLabel(&window);
    dress(*timed, font, Qt::AlignCenter, size);
    timed->move(labelAt);
    timed->setText(before);
    auto* over = new QWidget(&window);
    QPalette red = over->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    over->setPalette(red);
    over->setAutoFillBackground(true);
    // The cover is a sibling of the label, so the rectangle has to go from the label's coordinates
    // to the window's.
    over->setGeometry(covered.translated(labelAt));
    over->raise();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Second 16 is drawn and kept, 17 too, and 15 again copied from what was kept.
    for (const char* shown : {"15 Jan  09:30:16", "15 Jan  09:30:15", "15 Jan  09:30:17"}) {
        timed->setText(QString::fromLatin1(shown));
        QApplication::processEvents();
    }

    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32)
                             .copy(QRect(labelAt, size));
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The grab was cut out at the label's place, so x and y are label coordinates like
            // those of the covered rectangle. Inside it exact red is wanted, elsewhere the plain
            // label's pixel for second 17.
            const QRgb want = covered.contains(x, y) ? qRgb(255, 0, 0) : expected.pixel(x, y);
            wrong += shown.pixel(x, y) != want ? 1 : 0;
        }
    }
    QCOMPARE(wrong, 0);
}

// A label handed only the seconds, within the minute of its text or across a new one (with the
// whole text of the new minute), looks like a plain label with the whole text.
void TimeLabelTest::secondsHandedAlone_data() {
    QTest::addColumn<QString>("text");       // set with key 1 and its own seconds
    QTest::addColumn<QString>("later");      // set with key 2 when not empty
    QTest::addColumn<QList<int>>("seconds"); // handed with the last key, in turn
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    const QColor green(0, 255, 0);
    const QColor navy(0, 0, 128);
    QTest::newRow("seconds on") << "15 Jan  09:30:15" << QString() << QList<int>{16, 17, 59}
                                << "15 Jan  09:30:59" << 9.75 << false << green << navy;
    // Second 15 came with the whole text; here it returns after 16, handed as seconds alone.
    QTest::newRow("back to a kept second") << "15 Jan  09:30:15" << QString() << QList<int>{16, 15}
                                           << "15 Jan  09:30:15" << 9.75 << false << green << navy;
    // The old minute ends at 58, the new text brings 31:00 with key 2, and seconds 1 and 2 follow
    // under that key.
    QTest::newRow("across a new minute") << "15 Jan  09:30:58"
                                         << "15 Jan  09:31:00" << QList<int>{1, 2}
                                         << "15 Jan  09:31:02" << 9.75 << false << green << navy;
    QTest::newRow("across a new day, a narrower date")
        << "31 Jan  23:59:59"
        << "1 Feb  00:00:00" << QList<int>{1} << "1 Feb  00:00:01" << 9.75 << false << green
        << navy;
    QTest::newRow("12-hour") << "15 Jan  9:30:07 p" << QString() << QList<int>{8, 9}
                             << "15 Jan  9:30:09 p" << 9.75 << false << green << navy;
    QTest::newRow("12-hour across a new minute")
        << "15 Jan  9:30:59 a"
        << "15 Jan  9:31:00 a" << QList<int>{1} << "15 Jan  9:31:01 a" << 9.75 << false << green
        << navy;
    QTest::newRow("a small bold clock, other colours")
        << "3 Sep  1:04:19 a" << QString() << QList<int>{20, 21} << "3 Sep  1:04:21 a" << 8.25
        << true << QColor(255, 255, 0) << QColor(128, 0, 0);
    QTest::newRow("the header") << "Wed  07 Jan 96   09:15:32" << QString() << QList<int>{33}
                                << "Wed  07 Jan 96   09:15:33" << 9.75 << false << green << navy;
}

// Sets a text with key 1, if the row has a later text replaces it under key 2, then hands over
// seconds alone and compares both the text and the pixels with the full text expected.
void TimeLabelTest::secondsHandedAlone() {
    QFETCH(QString, text);
    QFETCH(QString, later);
    QFETCH(QList<int>, seconds);
    QFETCH(QString, expected);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    const QFont font = sansSerifFont(points, bold);
    const QSize size(200, 22);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new TimeLabel(&window);
    dress(*label, font, Qt::AlignCenter, size, colour, background);
    layout->addWidget(label, 0, Qt::AlignLeft);
    label->setTimeText(text, 1, secondsOf(text));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    quint64 key = 1;
    if (!later.isEmpty()) {
        // The new minute's key: the old text's seconds are not handed on.
        QVERIFY(!label->showSecond(2, 0));
        // A refusal must change nothing: the old text stays until the whole text of the new minute
        // is set with its key.
        QCOMPARE(label->text(), text);
        key = 2;
        label->setTimeText(later, key, secondsOf(later));
        QApplication::processEvents();
    }
    for (const int second : seconds) {
        // True means the label took the second. Events run after each one, so the next is painted
        // over what the last left on the screen.
        QVERIFY(label->showSecond(key, second));
        QApplication::processEvents();
    }
    // text() has to follow the seconds too, although no whole text was handed over for them.
    QCOMPARE(label->text(), expected);

    QLabel plain;
    dress(plain, font, Qt::AlignCenter, size, colour, background);
    plain.setText(expected);
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(differingPixels(shown.copy(QRect(label->pos(), size)), picture(plain)), 0);
}

// Seconds alone are refused, and the text left as it is, when the label shows no text of that
// key with those seconds.
void TimeLabelTest::secondsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("textSecond");   // handed with the text, key 1
    QTest::addColumn<QString>("setSince"); // set with setText() afterwards, when not empty
    QTest::addColumn<quint64>("key");
    QTest::addColumn<int>("second");
    // Key 1 was set and key 2 is asked for. The casts are needed because the column holds quint64
    // and a bare literal would be an int.
    QTest::newRow("another key") << "15 Jan  09:30:15" << 15 << QString() << quint64(2) << 16;
    // The key still matches, but setText() has put in a text that was not set under it, so the key
    // no longer counts.
    QTest::newRow("another text since") << "15 Jan  09:30:15" << 15 << "Berlin" << quint64(1) << 16;
    // Second 15 was handed along with a text that has no seconds, so there are no digits to
    // change.
    QTest::newRow("no seconds") << "15 Jan  09:30 a" << 15 << QString() << quint64(1) << 16;
    // The text reads 15 but 20 was handed with it; as the two disagree, the later 16 must be
    // refused although key and text are unchanged.
    QTest::newRow("not the seconds it shows")
        << "15 Jan  09:30:15" << 20 << QString() << quint64(1) << 16;
    // Everything matches except the value: 60 is one past the last second of a minute.
    QTest::newRow("no second") << "15 Jan  09:30:15" << 15 << QString() << quint64(1) << 60;
}

void TimeLabelTest::secondsRefused() {
    QFETCH(QString, text);
    QFETCH(int, textSecond);
    QFETCH(QString, setSince);
    QFETCH(quint64, key);
    QFETCH(int, second);
    TimeLabel label;
    dress(label, sansSerifFont(9.75, false), Qt::AlignCenter, QSize(190, 22));
    label.setTimeText(text, 1, textSecond);
    // The text that must survive the refusal: the one set last, by setText() if the row has one,
    // otherwise by setTimeText().
    const QString shown = setSince.isEmpty() ? text : setSince;
    if (!setSince.isEmpty()) {
        label.setText(setSince);
    }
    QVERIFY(!label.showSecond(key, second));
    QCOMPARE(label.text(), shown);
}

QTEST_MAIN(TimeLabelTest)
#include "test_time_label.moc"
