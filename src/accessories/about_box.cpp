/*
 * Shows the product line, the Qt versions and the picture game in one modeless window.
 * openAboutBox() builds the box, records it in the program's windows and calls load(), which hides
 * the main window and sets the first layout. From then on layout_ holds what is on screen: a click
 * on a clock computes the next layout from it, and showLayout() stores and applies the result.
 * closeEvent() brings the main window back, so load() and an accepted close belong together as a
 * pair.
 */
#include "accessories/about_box.h"

#include "accessories/about_pictures.h"
#include "mainwin/main_window.h"
#include "program/edit_windows.h"
#include "program/program.h"
#include "widgets/centre_over.h"
#include "widgets/click_label.h"
#include "widgets/escape_close.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>

namespace orvant {

namespace {

// The client area, in pixels; the pictures' places are given in twips.
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 368;
// Where the mouse pointer goes when the box opens, in its client area.
constexpr QPoint kPointerPlace(200, 110);

QLabel* centredLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

// A free function has no tr(), so the translation context is spelled out and must match the class
// name. QStringLiteral needs a string literal, so ORVANT_VERSION has to expand to a quoted one.
QString productLine() {
    return QCoreApplication::translate("orvant::AboutBox", "ORVANT  Vers. %1  for Linux")
        .arg(QStringLiteral(ORVANT_VERSION));
}

// qVersion() names the Qt library loaded at run time, QT_VERSION_STR the headers used for the
// build; the two can differ after a system update.
QString qtLine() {
    return QCoreApplication::translate("orvant::AboutBox", "Qt %1 (built with Qt %2)")
        .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
}

QString contactLines() {
    return QCoreApplication::translate("orvant::AboutBox", "ORVANT\n"
                                                           "a world clock with alarms\n"
                                                           "for the Linux desktop\n"
                                                           "\n"
                                                           "Free software\n"
                                                           "\n"
                                                           "To report a problem,\n"
                                                           "see the README that comes with ORVANT");
}

// Integer division drops any fraction of a pixel.
QPoint pixelsOf(PicturePlace place) {
    const TwipsPoint twips = placeTwips(place);
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel};
}

} // namespace

AboutBox::AboutBox(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("About   ORVANT"));
    // Qt deletes the box once a close is accepted, so no plain pointer to it may be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kBoxWidth, kBoxHeight);
    closeOnEscape(this);
    build();
}

void AboutBox::build() {
    setFont(sansSerifFont(8.25, true));
    paintWindow(*this, kBlack, kWhite);

    QLabel* product = centredLabel(this, "Label3", productLine(), QRect(10, 62, 280, 24));
    product->setFont(sansSerifFont(9.75, true));
    paintText(*product, kDarkBlue);
    centredLabel(this, "Label4", tr("ORVANT is free software."), QRect(10, 90, 280, 20));
    QLabel* qtVersion = centredLabel(this, "qtversion", qtLine(), QRect(10, 110, 280, 20));
    qtVersion->setFont(sansSerifFont(8.25, false));
    QLabel* presented =
        centredLabel(this, "presented", tr("Presented by"), QRect(10, 140, 280, 20));
    paintText(*presented, kDarkBlue);
    // Stays empty until load() fills in the text.
    contactBox_ = centredLabel(this, "adresse", QString(), QRect(20, 164, 260, 144));
    contactBox_->setFrameShape(QFrame::Box);
    contactBox_->setFont(sansSerifFont(8.25, false));
    paintText(*contactBox_, kRed);

    // The order must follow AboutPicture: the same index picks the name here, the drawing from
    // aboutPicture() and the slot in pictures_.
    const char* names[kPictureCount] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        auto* picture = new ClickLabel(this);
        picture->setObjectName(QString::fromLatin1(names[i]));
        picture->setPixmap(aboutPicture(static_cast<AboutPicture>(i)));
        picture->setFixedSize(kAboutPictureSize, kAboutPictureSize);
        pictures_[i] = picture;
    }
    // The globe and the bell only stand about.
    connect(pictures_[kClosingPicture], &ClickLabel::clicked, this, &QWidget::close);
    connect(pictures_[kMovingClock], &ClickLabel::clicked, this, &AboutBox::movingPictureClicked);
    connect(pictures_[kStandInClock], &ClickLabel::clicked, this, &AboutBox::movingPictureClicked);
}

void AboutBox::load() {
    editWindowOpened(program_);
    contactBox_->setText(contactLines());
    contactBox_->show();
    if (program_.windows.main != nullptr) {
        program_.windows.main->hide();
    }
    showLayout(openingLayout());
}

// Moves hidden pictures too, so that each is already in place when a later layout shows it.
// layout_ must be stored here, since the next click is worked out from it.
void AboutBox::showLayout(const PictureLayout& layout) {
    layout_ = layout;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->move(pixelsOf(layout.place[i]));
        pictures_[i]->setVisible(layout.shown[i]);
    }
    // A disabled widget gets no mouse events from Qt, so the closing picture cannot close the box
    // while it stands at the bottom.
    pictures_[kClosingPicture]->setEnabled(layout.closingPictureEnabled);
}

void AboutBox::movingPictureClicked() {
    // Tested before showLayout() replaces layout_: a moving clock at the bottom means that a new
    // round begins, and the main window is hidden again in case it has come back meanwhile.
    if (layout_.place[kMovingClock] == PicturePlace::Bottom && program_.windows.main != nullptr) {
        program_.windows.main->hide();
    }
    showLayout(afterMovingPictureClick(layout_));
}

void AboutBox::closeEvent(QCloseEvent* event) {
    // The box goes first, so that it does not stand over the main window when that reappears.
    hide();
    if (program_.windows.main != nullptr) {
        program_.windows.main->show();
    }
    // Answers the editWindowOpened() call in load().
    editWindowClosed(program_);
    program_.tick.lastMinute = kForceMinute;
    event->accept();
}

AboutBox* openAboutBox(Program& p) {
    if (AboutBox* open = p.windows.aboutBox) {
        // An open box is not loaded again, so its game stays where it was and editWindowOpened()
        // is not called a second time.
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* box = new AboutBox(p);
    p.windows.adopt(box);
    p.windows.aboutBox = box;
    centreOver(*box, p.windows.main); // where the main window stood, before it goes
    box->load();
    box->show();
    // Comes after centring and show(), because mapToGlobal() depends on where the box stands.
    QCursor::setPos(box->mapToGlobal(kPointerPlace));
    return box;
}

} // namespace orvant
