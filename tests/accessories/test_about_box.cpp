// The about box opened from the main window's menu: its texts, and the picture game played
// with real mouse clicks, down to the ways out and back to the main window.

#include "accessories/about_box.h"
#include "app/save_setup_dialog.h"
#include "mainwin/main_window.h"
#include "support/find_control.h"
#include "support/palette_rgb.h"
#include "support/program_fixture.h"
#include "widgets/click_label.h"

#include <QAction>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace orvant;
using namespace orvant::test;

namespace {

// The places in pixels, from their twips (left 1070, middle 2130, right 3230; top 240, the
// bottom place 4800) at 15 twips to the pixel.
QPoint placeOf(char place) {
    // Twips are cut down to whole pixels: 1070 / 15 is 71.3 and gives 71, 3230 / 15 is 215.3 and
    // gives 215.
    switch (place) {
    case 'L':
        return {71, 16};
    case 'M':
        return {142, 16};
    case 'R':
        return {215, 16};
    // Whatever is not L, M or R lands here, so B is only a convention and a mistyped letter would
    // pass for the bottom place.
    default:
        return {142, 320};
    }
}

// Goes through the menu entry and then reads the program's own pointer. While a box is open this
// gives the same box again; once it has closed, call it anew instead of keeping the old pointer.
AboutBox* openBox(Program& p) {
    p.windows.main->aboutEntry->trigger();
    return p.windows.aboutBox;
}

// Picture `number`, 1 to 5, by its name.
ClickLabel* picture(const AboutBox& box, int number) {
    return control<ClickLabel>(&box, QStringLiteral("Picture%1").arg(number));
}

// Index i holds Picture i + 1, which is what lets checkLayout read its two strings by the same
// index.
std::array<ClickLabel*, 5> picturesOf(const AboutBox& box) {
    return {picture(box, 1), picture(box, 2), picture(box, 3), picture(box, 4), picture(box, 5)};
}

QLabel* label(const AboutBox* box, const char* name) {
    return control<QLabel>(box, QString::fromLatin1(name));
}

// A failed check returns from this helper only, so the click is left out while the calling test
// runs on, already marked as failed.
void click(QWidget* widget) {
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// `places` gives Picture1 to Picture5 as L, M, R or B; `shown` marks the visible ones with 1.
void checkLayout(const AboutBox& box, const char* places, const char* shown, bool closingEnabled) {
    // Both strings need five characters, as they are indexed by picture without a length check.
    const auto pictures = picturesOf(box);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString name = pictures[i]->objectName();
        // Hidden pictures have their place checked too, so the letter for an unseen picture
        // matters as much as the others.
        QVERIFY2(pictures[i]->pos() == placeOf(places[i]), qPrintable(name));
        QCOMPARE(pictures[i]->size(), QSize(32, 32));
        QVERIFY2(pictures[i]->isVisible() == (shown[i] == '1'), qPrintable(name));
    }
    // Picture3 is the way out of the box, and its enabled state says whether the present layout
    // lets it close.
    QCOMPARE(picture(box, 3)->isEnabled(), closingEnabled);
}

void checkOpeningLayout(const AboutBox& box, bool standIn) {
    checkLayout(box, "LRMBB", standIn ? "11101" : "11110", true);
}

// Clicks the moving picture, whichever stands for it now.
void clickMovingPicture(AboutBox& box) {
    click(picture(box, 4)->isVisible() ? picture(box, 4) : picture(box, 5));
}

// One pass of the event loop lets pending work, deferred deletion included, run before the pointer
// is read. Without it a box that is just closing could still look open.
bool boxGone(Program& p) {
    QTest::qWait(0);
    return p.windows.aboutBox == nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own StartedWorld, so none depends on what another left behind.
class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void theBox();
    void openingHidesTheMainWindow();
    void pictureGame();
    void closesOnlyInTheOpeningLayout_data();
    void closesOnlyInTheOpeningLayout();
    void closesAtAnyMoment_data();
    void closesAtAnyMoment();
    void quittingWhileOpen_data();
    void quittingWhileOpen();
};

void AboutBoxTest::theBox() {
    StartedWorld s;
    QVERIFY(s.p().windows.main->aboutEntry->isEnabled());
    AboutBox* box = openBox(s.p());
    QVERIFY(box != nullptr);
    QCOMPARE(box->objectName(), "Form3");
    QCOMPARE(box->windowTitle(), "About   ORVANT");
    QVERIFY(!box->isModal());
    const Qt::WindowFlags flags = box->windowFlags();
    // The window type shares one value with the hints and Qt::Tool is made of several bits, some
    // of them common to other types. Only masking and comparing the whole type tells them apart.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // no taskbar entry
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);       // a way out at any moment
    QCOMPARE(box->minimumSize(), box->maximumSize()); // a fixed border

    QCOMPARE(label(box, "Label3")->text(), QStringLiteral("ORVANT  Vers. ") +
                                               QStringLiteral(ORVANT_VERSION) +
                                               QStringLiteral("  for Linux"));
    QCOMPARE(label(box, "Label3")->palette().color(QPalette::WindowText), expectedRgb(kDarkBlue));
    // qVersion() is the library running now, while QT_VERSION_STR below is the one compiled
    // against. The two can differ, so the label has to name both.
    QVERIFY(label(box, "qtversion")->text().contains(QString::fromLatin1(qVersion())));
    QVERIFY(
        label(box, "qtversion")->text().contains(QStringLiteral("built with Qt " QT_VERSION_STR)));
    QVERIFY(!label(box, "Label4")->text().isEmpty());
    QCOMPARE(label(box, "presented")->text(), "Presented by");
    QCOMPARE(label(box, "presented")->palette().color(QPalette::WindowText),
             expectedRgb(kDarkBlue));
    QVERIFY(label(box, "adresse")->isVisible());
    QCOMPARE(label(box, "adresse")->frameShape(), QFrame::Box);
    QCOMPARE(label(box, "adresse")->palette().color(QPalette::WindowText), expectedRgb(kRed));
    QVERIFY(label(box, "adresse")
                ->text()
                .contains(QStringLiteral("see the README that comes with ORVANT")));
    for (QLabel* centred : {label(box, "Label3"), label(box, "Label4"), label(box, "presented"),
                            label(box, "adresse")}) {
        QVERIFY2(centred->alignment() & Qt::AlignHCenter, qPrintable(centred->objectName()));
    }
    // Every picture is drawn: none is a blank square.
    for (ClickLabel* picture : picturesOf(*box)) {
        const QImage image = picture->pixmap().toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // The middle of the 32 by 32 picture must not be fully transparent; a pixmap of the right
        // size alone could still be empty.
        QVERIFY2(image.pixelColor(16, 16).alpha() > 0, qPrintable(picture->objectName()));
    }
    // Picture4 and Picture5 take the same place in the opening layout, so only their drawings tell
    // a player that one has replaced the other.
    QVERIFY(picturesOf(*box)[3]->pixmap().toImage() != picturesOf(*box)[4]->pixmap().toImage());

    // A second "About..." brings the same box forward.
    QCOMPARE(openBox(s.p()), box);
}

void AboutBoxTest::openingHidesTheMainWindow() {
    StartedWorld s;
    Program& p = s.p();
    QVERIFY(p.windows.main->isVisible());
    AboutBox* box = openBox(p);
    QVERIFY(box->isVisible());
    QVERIFY(!p.windows.main->isVisible());
    // The flag is up for as long as the box is open; the closing tests check that it goes down
    // again.
    QCOMPARE(p.editWindowOpen, true);
    checkOpeningLayout(*box, false);
    // Opening also moves the mouse pointer, to a point given in the box's own coordinates and so
    // independent of where the box lands on the screen.
    QCOMPARE(QCursor::pos(), box->mapToGlobal(QPoint(200, 110)));
}

// Walks the cycle of three layouts: opening, RMBLB, BMLRB and back to the opening one. Only the
// moving picture advances it, and after each step the other pictures are clicked to show that they
// change nothing.
void AboutBoxTest::pictureGame() {
    StartedWorld s;
    Program& p = s.p();
    AboutBox* box = openBox(p);
    // Pictures 1 and 2 never do anything.
    click(picture(*box, 1));
    click(picture(*box, 2));
    checkOpeningLayout(*box, false);

    click(picture(*box, 4));
    // Picture4 has gone from the bottom to the left and Picture3 has taken the bottom, where the
    // hidden Picture5 still lies. Picture3 is disabled from here until the cycle is complete.
    checkLayout(*box, "RMBLB", "11110", false);
    click(picture(*box, 3)); // disabled: nothing
    click(picture(*box, 1));
    click(picture(*box, 2));
    checkLayout(*box, "RMBLB", "11110", false);

    click(picture(*box, 4));
    checkLayout(*box, "BMLRB", "11110", false);
    click(picture(*box, 3));
    click(picture(*box, 1));
    click(picture(*box, 2));
    checkLayout(*box, "BMLRB", "11110", false);

    click(picture(*box, 4));
    checkOpeningLayout(*box, true); // Picture5 stands in for Picture4
    click(picture(*box, 5));
    checkLayout(*box, "RMBLB", "11110", false);
    click(picture(*box, 4));
    click(picture(*box, 4));
    checkOpeningLayout(*box, true);

    QVERIFY(box->isVisible());
    QVERIFY(!p.windows.main->isVisible());
    QCOMPARE(p.editWindowOpen, true);
}

// The layouts repeat after three clicks, so 0, 3 and 6 stand for the closing layout and 1 and 2
// for the two that do not close. From 3 on it is Picture5 that stands at the bottom.
void AboutBoxTest::closesOnlyInTheOpeningLayout_data() {
    QTest::addColumn<int>("movingClicks");
    QTest::newRow("at once") << 0;
    QTest::newRow("after one click") << 1;
    QTest::newRow("after two clicks") << 2;
    QTest::newRow("after three clicks") << 3;
    QTest::newRow("after six clicks") << 6;
}

void AboutBoxTest::closesOnlyInTheOpeningLayout() {
    QFETCH(int, movingClicks);
    StartedWorld s;
    Program& p = s.p();
    AboutBox* box = openBox(p);
    for (int i = 0; i < movingClicks; ++i) {
        clickMovingPicture(*box);
    }
    // A minute other than kForceMinute is planted, so that the reset made by closing can be told
    // from a value that was there already.
    p.tick.lastMinute = 5;
    click(picture(*box, 3));
    if (movingClicks % 3 != 0) {
        QVERIFY(!boxGone(p));
        QVERIFY(box->isVisible());
        QVERIFY(!p.windows.main->isVisible());
        QCOMPARE(p.editWindowOpen, true);
        // QCOMPARE wants the same type on both sides, hence the explicit std::int16_t.
        QCOMPARE(p.tick.lastMinute, std::int16_t{5});
        return;
    }
    QVERIFY(boxGone(p));
    QVERIFY(p.windows.main->isVisible());
    QCOMPARE(p.editWindowOpen, false);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    // The box opens afresh next time.
    box = openBox(p);
    // After three or six clicks the box closed with Picture5 showing, yet the new one starts with
    // Picture4: nothing of the game carries over.
    checkOpeningLayout(*box, false);
    QVERIFY(!p.windows.main->isVisible());
}

void AboutBoxTest::closesAtAnyMoment_data() {
    QTest::addColumn<int>("movingClicks");
    QTest::addColumn<bool>("escape"); // else the window manager's close
    // 0 is the opening layout, 1 and 2 are the other two, and 4 is the first of those again in the
    // second round, since 4 % 3 is 1.
    for (int clicks : {0, 1, 2, 4}) {
        QTest::addRow("close box after %d clicks", clicks) << clicks << false;
        QTest::addRow("Escape after %d clicks", clicks) << clicks << true;
    }
}

// The close box and Escape end the box whatever its pictures show, as Picture3 does.
void AboutBoxTest::closesAtAnyMoment() {
    QFETCH(int, movingClicks);
    QFETCH(bool, escape);
    StartedWorld s;
    Program& p = s.p();
    AboutBox* box = openBox(p);
    for (int i = 0; i < movingClicks; ++i) {
        clickMovingPicture(*box);
    }
    // Makes sure the row really is in the layout it means to test: with 1, 2 or 4 clicks Picture3
    // could not close the box.
    QCOMPARE(picture(*box, 3)->isEnabled(), movingClicks % 3 == 0);
    QVERIFY(!p.windows.main->isVisible());
    p.tick.lastMinute = 5;
    if (escape) {
        box->activateWindow();
        // The key is sent only once the box is the active window, as it would be for a user
        // pressing Escape.
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        box->windowHandle()->close(); // what the close box and Alt+F4 ask for
    }
    QVERIFY(boxGone(p));
    QVERIFY(p.windows.main->isVisible());
    QCOMPARE(p.editWindowOpen, false);
    QCOMPARE(p.tick.lastMinute, kForceMinute);
    box = openBox(p);
    checkOpeningLayout(*box, false);
}

void AboutBoxTest::quittingWhileOpen_data() {
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing changed") << false;
    QTest::newRow("changed, Quit in the save dialog") << true;
}

void AboutBoxTest::quittingWhileOpen() {
    QFETCH(bool, changed);
    StartedWorld s;
    Program& p = s.p();
    AboutBox* box = openBox(p);
    // After this one click Picture3 is disabled, so the quit has to end the box by itself.
    click(picture(*box, 4)); // in a layout that does not close
    if (changed) {
        // Switching this entry changes the setup, which is what makes Quit stop at the save
        // dialog.
        p.windows.main->gmtDisplayEntry->trigger();
    }
    p.windows.main->quitEntry->trigger();
    if (changed) {
        QVERIFY(p.windows.saveDialog != nullptr);
        QVERIFY(p.windows.saveDialog->isVisible());
        // The program must not end while the question is still unanswered.
        QCOMPARE(s.f.platform.endRequests(), 0);
        QTest::mouseClick(control<QPushButton>(p.windows.saveDialog, "saveno"), Qt::LeftButton);
    }
    QCOMPARE(s.f.platform.endRequests(), 1);
    QVERIFY(!box->isVisible());
    // An ordinary close of the box brings the main window back; a quit has to leave it hidden.
    QVERIFY(!p.windows.main->isVisible());
}

QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
