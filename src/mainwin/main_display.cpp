#include "mainwin/main_display.h"

#include "app/program.h"
#include "mainwin/form1.h"
#include "mainwin/main_texts.h"
#include "mainwin/palette.h"
#include "mainwin/ui_fonts.h"

#include <QPalette>

namespace orvant {

namespace {

QColor toQColor(PaletteIndex index) {
    const Rgb rgb = paletteRgb(index);
    return {rgb.red, rgb.green, rgb.blue};
}

void paint(QWidget* widget, const ColorPair& colors) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colors.text));
    palette.setColor(QPalette::Window, toQColor(colors.back));
    widget->setPalette(palette);
}

void setCaption(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
}

} // namespace

void buildFormatPatterns(Program& p) {
    applyFonts(p);
    buildPatternElements(p.patterns, p.setup);
}

void drawMainTimes(Program& p) {
    Form1& form = *p.form1;
    const SerialDate now = p.platform.now();
    setCaption(form.systemtime, systemTimeText(p.patterns, now));
    setCaption(form.gmttime, gmtTimeText(p.patterns, p.slotTable, now));
    for (int i = 0; i < kRowCount; ++i) {
        setCaption(form.zeit[static_cast<std::size_t>(i)],
                   rowTimeText(p.patterns, p.slotTable, i, now));
    }
}

void applyFonts(Program& p) {
    const QFont nameFont = sansSerifFont(8.25, p.setup.mainBold != 0);
    const QFont timeFont = sansSerifFont(9.75, p.setup.mainBold != 0);
    for (int i = 0; i < kRowCount; ++i) {
        p.form1->ort[static_cast<std::size_t>(i)]->setFont(nameFont);
        p.form1->zeit[static_cast<std::size_t>(i)]->setFont(timeFont);
    }
}

void applyRowColors(Program& p) {
    const ColorTable& colors = p.setup.colorTable;
    auto rowColors = [&](int row, int nameItem) {
        paint(p.form1->ort[static_cast<std::size_t>(row)],
              colors[static_cast<std::size_t>(nameItem)]);
        paint(p.form1->zeit[static_cast<std::size_t>(row)],
              colors[static_cast<std::size_t>(nameItem + 1)]);
    };
    for (int i = 0; i < kRowCount; ++i) {
        rowColors(i, i == p.slotTable.localSlot ? kColorLocalName : kColorRowName);
    }
    rowColors(p.setup.taskbarSlot, kColorTaskbarName);
}

void applyWindowColors(Program& p) {
    const ColorTable& colors = p.setup.colorTable;
    paint(p.form1->centralWidget(), {colors[kColorWindow].back, colors[kColorWindow].back});
    paint(p.form1->systemtime, colors[kColorSystemTime]);
    paint(p.form1->gmttime, colors[kColorSystemTime]);
}

} // namespace orvant
