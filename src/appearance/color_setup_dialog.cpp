/*
 * Edits the main window's colour pairs straight in the setup's colour table and paints a preview
 * from it. Selecting an item loads its pair into the colour choice; a palette click then writes
 * one half of that pair and repaints the item. Nothing reaches the main window until
 * setNewColors() applies the table. load() has to run after construction, because build() only
 * creates the controls and leaves them without their item colours. openMainColors() keeps to that
 * order and reuses a dialog that is already open.
 */
#include "appearance/color_setup_dialog.h"

#include "appearance/color_choice.h"
#include "appearance/color_dialog_look.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "widgets/centre_over.h"
#include "widgets/click_label.h"
#include "widgets/named_controls.h"
#include "widgets/palette_color.h"
#include "widgets/typeface.h"
#include "widgets/window_top.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace orvant {

namespace {

// Labels and descriptions sit in two separate columns that share this height and the spacing
// below, so both repeat every 21 + 4 = 25 pixels and stay level. Changing one column alone would
// pull the rows apart.
constexpr int kItemHeight = 21;
constexpr int kItemSpacing = 4;
constexpr int kFrameMargin = 6;

// Indexed by item number, in the order of the colour table and of the descriptions below. The
// texts are only marked here and are translated by tr() when the labels are built, so the context
// given must stay the class's full name. The leading spaces place the captions within their
// labels.
const char* const kItemCaptions[kColorItemCount] = {
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "     ORVANT"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "  System Time"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "     Location"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "        Time"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", " Location / Icon"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "   Time / Icon"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "        Local"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "    Local Time"),
};

const char* const kItemDescriptions[kColorItemCount] = {
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "ORVANT Background"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "System Time Text     System Time Background"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Location Text   Location Background"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Time Text      Time Background"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Location selected for Icon Display "),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Time selected for  Icon Display"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Local Text         Local Background"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Local Time Text     Local Time Background"),
};

// The count must match helpLines_, whose size drives the loop that reads this array.
const char* const kHelpLines[6] = {
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "1. Click on item above to change item color"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog",
                      "2. Click on small square to select text color,            on large "
                      "square to select background color"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog",
                      "3. Select colors for text and background ,              changes are "
                      "shown in setup window only"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog",
                      "4. Click on Set New Colors to change ORVANT colors       BEFORE you "
                      "choose Done"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog", "Done only closes color setup window"),
    QT_TRANSLATE_NOOP("orvant::ColorSetupDialog",
                      "Set Default only shows default colors of ORVANT, next click on Set New "
                      "C. changes  Orvant colors to default"),
};

// Free functions have no tr() of the class, so the context is spelled out. The window and its
// message boxes share this title.
QString title() {
    return QCoreApplication::translate("orvant::ColorSetupDialog", "Color Setup");
}

void inform(Platform& platform, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = title();
    request.icon = MessageIcon::Information;
    platform.messageBox(request);
}

// The two small pictures that open and close the help: a question mark, and a cross.
QPixmap helpPicture(const QString& sign, PaletteIndex disc) {
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paletteColor(disc));
    // One pixel stays free on each side of the 22 pixel picture, so that the smoothed edge of the
    // disc is not cut off.
    painter.drawEllipse(1, 1, 20, 20);
    painter.setPen(paletteColor(kWhite));
    painter.setFont(sansSerifFont(10, true));
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    return picture;
}

ClickLabel* pictureLabel(QWidget* parent, const char* name, const QPixmap& picture) {
    ClickLabel* label = pressableLabel(parent, QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    return label;
}

// A description in its colour while enabled, greyed while disabled.
void paintEnabledText(QWidget& widget, PaletteIndex text, PaletteIndex back) {
    // Starts from the widget's present palette so that the roles not set here keep their colours.
    // With the disabled colour stored beside the enabled one, selectItem() only has to switch the
    // enabled state and needs no repainting of its own.
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, paletteColor(text));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, paletteColor(kDarkGrey));
    palette.setColor(QPalette::Window, paletteColor(back));
    widget.setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the background set
    // above would not show.
    widget.setAutoFillBackground(true);
}

// Beside the main window where the screen has room, so that "Set New Colors" shows on it;
// over its middle otherwise.
void placeBeside(QWidget& dialog, const QWidget* mainWindow) {
    if (mainWindow == nullptr) {
        return;
    }
    const QScreen* screen = mainWindow->screen();
    if (screen == nullptr) {
        centreOver(dialog, mainWindow);
        return;
    }
    const QRect main = mainWindow->frameGeometry();
    // The dialog has not been shown yet, so its size comes from the layout's hint rather than from
    // its current geometry.
    const QSize size = dialog.sizeHint();
    const QRect area = screen->availableGeometry();
    // Level with the main window's top, but moved up where the dialog would run off the bottom:
    // with an area from 0 to 1039 and a height of 400, a main window at 700 gives 639. The inner
    // max keeps the upper limit from falling below the lower one, which std::clamp requires, so a
    // dialog taller than the screen starts at the area's top.
    const int top =
        std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() - size.height()));
    // The right side is tried first, with a gap of 8 pixels. With the main window's right edge at
    // 900 and a width of 500, 1408 has to lie within the area; the dialog then starts at 908. The
    // left side mirrors this.
    if (main.right() + 8 + size.width() <= area.right()) {
        dialog.move(main.right() + 8, top);
    } else if (main.left() - 8 - size.width() >= area.left()) {
        dialog.move(main.left() - 8 - size.width(), top);
    } else {
        centreOver(dialog, mainWindow);
    }
}

} // namespace

ColorSetupDialog::ColorSetupDialog(Program& program, QWidget* parent)
    : ColorDialog(program, parent) {
    setObjectName(QStringLiteral("colors"));
    setWindowTitle(title());
    // Closing destroys the dialog together with its controls, so it has to live on the heap, as
    // openMainColors() creates it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Comes before fixDialogSize(), which uses the layout that build() installs.
    build();
    fixDialogSize(*this);
}

void ColorSetupDialog::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(buildItems());

    // Receives the program's own target by reference, so a choice made here outlives the dialog.
    choice_ = new ColorChoice(program_.paletteTarget, this);
    outer->addWidget(choice_);

    auto* buttons = new QHBoxLayout;
    openHelpButton_ = pictureLabel(this, "help", helpPicture(QStringLiteral("?"), kBlue));
    closeHelpButton_ = pictureLabel(this, "help2", helpPicture(QStringLiteral("x"), kDarkGrey));
    buttons->addWidget(openHelpButton_);
    buttons->addWidget(closeHelpButton_);
    buttons->addStretch(1);
    defaultColorsButton_ = namedButton(this, "setdefault", tr("Set Default Colors"));
    setNewColorsButton_ = namedButton(this, "bn_newcolors", tr("Set New Colors"));
    doneButton_ = namedButton(this, "done", tr("Done"));
    doneButton_->setDefault(true);
    for (QPushButton* button : {defaultColorsButton_, setNewColorsButton_, doneButton_}) {
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    connect(choice_, &ColorChoice::paletteClicked, this, &ColorSetupDialog::paletteClicked);
    connect(defaultColorsButton_, &QPushButton::clicked, this, &ColorSetupDialog::setDefaultColors);
    connect(setNewColorsButton_, &QPushButton::clicked, this, &ColorSetupDialog::setNewColors);
    // Only closes: palette clicks have already written to the table, and nothing is undone or
    // applied here.
    connect(doneButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(openHelpButton_, &ClickLabel::clicked, this, [this] { showHelp(true); });
    connect(closeHelpButton_, &ClickLabel::clicked, this, [this] { showHelp(false); });
}

// The eight item labels in their frame, each beside its description; the help lies over the
// descriptions when it is open.
QWidget* ColorSetupDialog::buildItems() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);

    itemFrame_ = new QFrame(area);
    itemFrame_->setObjectName(QStringLiteral("Frame3"));
    itemFrame_->setFrameShape(QFrame::Box);
    auto* items = new QVBoxLayout(itemFrame_);
    items->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    items->setSpacing(kItemSpacing);

    auto* descriptions = new QWidget(area);
    auto* texts = new QVBoxLayout(descriptions);
    texts->setContentsMargins(0, kFrameMargin, 0, kFrameMargin);
    texts->setSpacing(kItemSpacing);

    for (int i = 0; i < kColorItemCount; ++i) {
        const auto item = static_cast<std::size_t>(i);
        ClickLabel* label =
            pressableLabel(itemFrame_, QStringLiteral("setcol%1").arg(i), tr(kItemCaptions[i]));
        label->setFixedSize(120, kItemHeight);
        items->addWidget(label);
        // Captures i by value, since the loop variable is gone by the time of a click.
        connect(label, &ClickLabel::clicked, this, [this, i] { selectItem(i); });
        itemLabels_[item] = label;

        auto* description = new QLabel(tr(kItemDescriptions[i]), descriptions);
        description->setObjectName(QStringLiteral("stext%1").arg(i));
        description->setFixedHeight(kItemHeight);
        texts->addWidget(description);
        itemDescriptions_[item] = description;
    }
    grid->addWidget(itemFrame_, 0, 0);
    grid->addWidget(descriptions, 0, 1);
    // Shares the cell of the descriptions on purpose, so the help covers them. Adding it to the
    // grid also makes the area its parent.
    grid->addWidget(buildHelp(), 0, 1);
    return area;
}

QWidget* ColorSetupDialog::buildHelp() {
    helpBox_ = new QGroupBox(tr("HELP"), this);
    helpBox_->setObjectName(QStringLiteral("helpcolor"));
    auto* lines = new QVBoxLayout(helpBox_);
    lines->setSpacing(2);
    for (std::size_t i = 0; i < helpLines_.size(); ++i) {
        auto* line = new QLabel(tr(kHelpLines[i]), helpBox_);
        line->setObjectName(QStringLiteral("lab%1").arg(i));
        line->setWordWrap(true);
        line->setFont(sansSerifFont(8.25, false));
        lines->addWidget(line);
        helpLines_[i] = line;
    }
    // Takes up the spare height, so the lines stay together at the top.
    lines->addStretch(1);
    // Its place is the descriptions': it keeps the dialog's size when it opens.
    helpBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    helpBox_->hide();
    return helpBox_;
}

// Repaints everything from the colour table, so it serves both the first opening and the return to
// the default colours. It also resets the state: help closed, background as the target, the
// window's item selected. The descriptions get their palettes before selectItem() disables all but
// one of them.
void ColorSetupDialog::load() {
    showHelp(false);
    for (QLabel* line : helpLines_) {
        paintColors(*line, kBlack, kWhite);
    }
    paintColors(*helpBox_, kBlue, kWhite);
    choice_->fillPalette();
    for (int i = 0; i < kColorItemCount; ++i) {
        paintEnabledText(*itemDescriptions_[static_cast<std::size_t>(i)], kBlack, kWhite);
        paintItem(i);
    }
    choice_->chooseBackground();
    selectItem(kColorWindow);
}

// Reads the pair from the table, so a changed colour must be stored before this is called. The
// window's item also colours the frame around all the labels, which previews the main window's
// background behind them.
void ColorSetupDialog::paintItem(int item) {
    const ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(item)];
    paintColors(*itemLabels_[static_cast<std::size_t>(item)], pair.text, pair.back);
    if (item == kColorWindow) {
        paintColors(*itemFrame_, kBlack, pair.back);
    }
}

void ColorSetupDialog::showHelp(bool shown) {
    helpBox_->setVisible(shown);
    if (shown) {
        // Help and descriptions overlap in one cell, so the help has to be brought to the front to
        // cover them.
        helpBox_->raise();
    }
    openHelpButton_->setVisible(!shown);
    closeHelpButton_->setVisible(shown);
}

// Expects an index from 0 to kColorItemCount - 1; it is not checked. All descriptions are disabled
// first, so exactly one is enabled afterwards without having to know the previous item. The
// text/background target stays as it was, so several items can be given, say, a text colour in a
// row.
void ColorSetupDialog::selectItem(int item) {
    selectedItem_ = item;
    for (QLabel* description : itemDescriptions_) {
        description->setEnabled(false);
    }
    itemDescriptions_[static_cast<std::size_t>(item)]->setEnabled(true);
    const ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(item)];
    choice_->fillText(pair.text);
    choice_->fillBack(pair.back);
}

void ColorSetupDialog::showPaletteTarget() {
    choice_->showTarget();
}

// The colour is an index from the palette squares and is cast without a check. One click changes
// one half of the selected pair: with Background chosen, square 4 sets back to 4 and leaves text
// alone. The pair is a reference into the setup, so the assignment is the storing, and it comes
// before paintItem(), which reads the table again.
void ColorSetupDialog::paletteClicked(int color) {
    const auto k = static_cast<PaletteIndex>(color);
    ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(selectedItem_)];
    if (!choice_->textChosen()) {
        choice_->fillBack(k);
        pair.back = k;
        paintItem(selectedItem_);
    } else if (selectedItem_ != kColorWindow) {
        choice_->fillText(k);
        pair.text = k;
        paintItem(selectedItem_);
    } else {
        // The window's own item colours no text.
        inform(program_.platform, tr("No Textcolor available"));
        // The refused colour is not stored: the pair's text keeps its value, and the small square
        // goes to black.
        choice_->fillText(kBlack);
        paintEnabledText(*itemDescriptions_[kColorWindow], kBlack, kWhite);
    }
}

// The flag is raised even when there is no main window; only the repainting needs one.
void ColorSetupDialog::setNewColors() {
    program_.newMainColors = true;
    if (program_.windows.main != nullptr) {
        applyRowColors(program_);
        applyWindowColors(program_);
    }
}

void ColorSetupDialog::setDefaultColors() {
    inform(program_.platform, tr("Shows ORVANT's default colors in Color Setup Window only !\n\r"
                                 "\n\r"
                                 "To Change ORVANT's Main Window click on Set New Colors"));
    // Changes the setup itself, so the item colours set before are not kept for a way back. load()
    // then redraws the dialog from the table, and the main window waits for setNewColors().
    applyDefaultColors(program_.setup);
    load();
    // Puts the dialog above the other windows again once the message box has been answered.
    makeTopmost(this);
}

// Allows one dialog at a time, found through the pointer in the program's windows. A new one is
// loaded and placed before it is shown, so it appears in its colours and at its final position.
ColorSetupDialog* openMainColors(Program& p) {
    if (ColorSetupDialog* open = p.windows.colorSetup) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new ColorSetupDialog(p, p.windows.main);
    p.windows.colorSetup = dialog;
    dialog->load();
    placeBeside(*dialog, p.windows.main);
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
