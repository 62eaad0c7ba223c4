#include "appearance/color_setup_dialog.h"

#include "appearance/color_choice.h"
#include "appearance/color_dialog_look.h"
#include "appearance/palette_squares.h"
#include "mainwin/main_display.h"
#include "mainwin/main_window.h"
#include "program/program.h"
#include "storage/config_file.h"
#include "widgets/centre_over.h"
#include "widgets/click_label.h"
#include "widgets/help_key.h"
#include "widgets/named_controls.h"
#include "widgets/palette_color.h"
#include "widgets/ui_fonts.h"
#include "widgets/window_top.h"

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

constexpr int kItemHeight = 21;
constexpr int kItemSpacing = 4;
constexpr int kFrameMargin = 6;

const char* const kItemCaptions[kColorItemCount] = {
    "     ORVANT",      "  System Time",  "     Location", "        Time",
    " Location / Icon", "   Time / Icon", "        Local", "    Local Time",
};

const char* const kItemDescriptions[kColorItemCount] = {
    "ORVANT Background",
    "System Time Text     System Time Background",
    "Location Text   Location Background",
    "Time Text      Time Background",
    "Location selected for Icon Display ",
    "Time selected for  Icon Display",
    "Local Text         Local Background",
    "Local Time Text     Local Time Background",
};

const char* const kHelpLines[6] = {
    "1. Click on item above to change item color",
    "2. Click on small square to select text color,            on large square to select "
    "background color",
    "3. Select colors for text and background ,              changes are shown in setup "
    "window only",
    "4. Click on Set New Colors to change ORVANT colors       BEFORE you choose Done",
    "Done only closes color setup window",
    "Set Default only shows default colors of ORVANT, next click on Set New C. changes  Orvant "
    "colors to default",
};

const QString kTitle = QStringLiteral("Color Setup");

void inform(Platform& platform, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = kTitle;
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
    painter.drawEllipse(1, 1, 20, 20);
    painter.setPen(paletteColor(kWhite));
    painter.setFont(sansSerifFont(10, true));
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    return picture;
}

ClickLabel* pictureLabel(QWidget* parent, const char* name, const QPixmap& picture) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
    return label;
}

// A description in its colour while enabled, greyed while disabled.
void paintEnabledText(QWidget& widget, PaletteIndex text, PaletteIndex back) {
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, paletteColor(text));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, paletteColor(kDarkGrey));
    palette.setColor(QPalette::Window, paletteColor(back));
    widget.setPalette(palette);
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
    const QSize size = dialog.sizeHint();
    const QRect area = screen->availableGeometry();
    const int top =
        std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() - size.height()));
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
    : QDialog(parent, kColorDialogFlags), program_(program) {
    setObjectName(QStringLiteral("colors"));
    addHelpKey(this, program_.platform, helppage::colors);
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    lookLikeColorDialog(*this);
    build();
    fixDialogSize(*this);
}

void ColorSetupDialog::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(buildItems());

    choice_ = new ColorChoice(program_.paletteTarget, this);
    hintergrund = choice_->hintergrund;
    textfarbe = choice_->textfarbe;
    colorwahl = choice_->colorwahl;
    col = choice_->palette->col;
    outer->addWidget(choice_);

    auto* buttons = new QHBoxLayout;
    help = pictureLabel(this, "help", helpPicture(QStringLiteral("?"), kBlue));
    help2 = pictureLabel(this, "help2", helpPicture(QStringLiteral("x"), kDarkGrey));
    buttons->addWidget(help);
    buttons->addWidget(help2);
    buttons->addStretch(1);
    setdefault = namedButton(this, "setdefault", QStringLiteral("Set Default Colors"));
    bn_newcolors = namedButton(this, "bn_newcolors", QStringLiteral("Set New Colors"));
    done = namedButton(this, "done", QStringLiteral("Done"));
    done->setDefault(true);
    for (QPushButton* button : {setdefault, bn_newcolors, done}) {
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    connect(choice_->palette, &PaletteSquares::squareClicked, this,
            &ColorSetupDialog::paletteClicked);
    connect(setdefault, &QPushButton::clicked, this, &ColorSetupDialog::setDefaultColors);
    connect(bn_newcolors, &QPushButton::clicked, this, &ColorSetupDialog::setNewColors);
    connect(done, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &ClickLabel::clicked, this, [this] { showHelp(true); });
    connect(help2, &ClickLabel::clicked, this, [this] { showHelp(false); });
}

// The eight item labels in their frame, each beside its description; the help lies over the
// descriptions when it is open.
QWidget* ColorSetupDialog::buildItems() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);

    Frame3 = new QFrame(area);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::Box);
    auto* items = new QVBoxLayout(Frame3);
    items->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    items->setSpacing(kItemSpacing);

    auto* descriptions = new QWidget(area);
    auto* texts = new QVBoxLayout(descriptions);
    texts->setContentsMargins(0, kFrameMargin, 0, kFrameMargin);
    texts->setSpacing(kItemSpacing);

    for (int i = 0; i < kColorItemCount; ++i) {
        const auto item = static_cast<std::size_t>(i);
        auto* label = new ClickLabel(QString::fromLatin1(kItemCaptions[i]), Frame3);
        label->setObjectName(QStringLiteral("setcol%1").arg(i));
        label->setFixedSize(120, kItemHeight);
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::StrongFocus); // Tab reaches it, Space or Return clicks
        items->addWidget(label);
        connect(label, &ClickLabel::clicked, this, [this, i] { selectItem(i); });
        setcol[item] = label;

        auto* description = new QLabel(QString::fromLatin1(kItemDescriptions[i]), descriptions);
        description->setObjectName(QStringLiteral("stext%1").arg(i));
        description->setFixedHeight(kItemHeight);
        texts->addWidget(description);
        stext[item] = description;
    }
    grid->addWidget(Frame3, 0, 0);
    grid->addWidget(descriptions, 0, 1);
    grid->addWidget(buildHelp(), 0, 1);
    return area;
}

QWidget* ColorSetupDialog::buildHelp() {
    helpcolor = new QGroupBox(QStringLiteral("HELP"), this);
    helpcolor->setObjectName(QStringLiteral("helpcolor"));
    auto* lines = new QVBoxLayout(helpcolor);
    lines->setSpacing(2);
    for (std::size_t i = 0; i < lab.size(); ++i) {
        auto* line = new QLabel(QString::fromLatin1(kHelpLines[i]), helpcolor);
        line->setObjectName(QStringLiteral("lab%1").arg(i));
        line->setWordWrap(true);
        line->setFont(sansSerifFont(8.25, false));
        lines->addWidget(line);
        lab[i] = line;
    }
    lines->addStretch(1);
    // Its place is the descriptions': it keeps the dialog's size when it opens.
    helpcolor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    helpcolor->hide();
    return helpcolor;
}

void ColorSetupDialog::load() {
    showHelp(false);
    for (QLabel* line : lab) {
        paintColors(*line, kBlack, kWhite);
    }
    paintColors(*helpcolor, kBlue, kWhite);
    choice_->palette->fill();
    for (int i = 0; i < kColorItemCount; ++i) {
        paintEnabledText(*stext[static_cast<std::size_t>(i)], kBlack, kWhite);
        paintItem(i);
    }
    choice_->chooseBackground();
    selectItem(kColorWindow);
}

void ColorSetupDialog::paintItem(int item) {
    const ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(item)];
    paintColors(*setcol[static_cast<std::size_t>(item)], pair.text, pair.back);
    if (item == kColorWindow) {
        paintColors(*Frame3, kBlack, pair.back);
    }
}

void ColorSetupDialog::showHelp(bool shown) {
    helpcolor->setVisible(shown);
    if (shown) {
        helpcolor->raise();
    }
    help->setVisible(!shown);
    help2->setVisible(shown);
}

void ColorSetupDialog::selectItem(int item) {
    selectedColorItem = item;
    for (QLabel* description : stext) {
        description->setEnabled(false);
    }
    stext[static_cast<std::size_t>(item)]->setEnabled(true);
    const ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(item)];
    choice_->fillText(pair.text);
    choice_->fillBack(pair.back);
}

void ColorSetupDialog::showPaletteTarget() {
    choice_->showTarget();
}

void ColorSetupDialog::paletteClicked(int color) {
    const auto k = static_cast<PaletteIndex>(color);
    ColorPair& pair = program_.setup.colorTable[static_cast<std::size_t>(selectedColorItem)];
    if (!choice_->textChosen()) {
        choice_->fillBack(k);
        pair.back = k;
        paintItem(selectedColorItem);
    } else if (selectedColorItem != kColorWindow) {
        choice_->fillText(k);
        pair.text = k;
        paintItem(selectedColorItem);
    } else {
        // The window's own item colours no text.
        inform(program_.platform, QStringLiteral("No Textcolor available"));
        choice_->fillText(kBlack);
        paintEnabledText(*stext[kColorWindow], kBlack, kWhite);
    }
    program_.setupChanged = 1;
}

void ColorSetupDialog::setNewColors() {
    program_.newMainColors = 1;
    if (program_.mainWindow != nullptr) {
        applyRowColors(program_);
        applyWindowColors(program_);
    }
}

void ColorSetupDialog::setDefaultColors() {
    inform(program_.platform,
           QStringLiteral("Shows ORVANT's default colors in Color Setup Window only !\n\r"
                          "\n\r"
                          "To Change ORVANT's Main Window click on Set New Colors"));
    applyDefaultColors(program_.setup);
    program_.setupChanged = 1;
    load();
    makeTopmost(this);
}

ColorSetupDialog* openMainColors(Program& p) {
    if (ColorSetupDialog* open = p.colorSetup) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new ColorSetupDialog(p, p.mainWindow);
    p.colorSetup = dialog;
    dialog->load();
    placeBeside(*dialog, p.mainWindow);
    dialog->show();
    makeTopmost(dialog);
    return dialog;
}

} // namespace orvant
