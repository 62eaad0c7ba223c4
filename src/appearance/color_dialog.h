#pragma once
// What both colour dialogs stand on: the fixed, bold, black-on-white window whose F1 opens the
// colours' help page, the program whose colours it edits, and the controls every colour dialog
// has: the text/background choice over the palette, and Done.

#include <QDialog>

class QPushButton;

namespace orvant {

class ColorChoice;
class Program;

class ColorDialog : public QDialog {
    Q_OBJECT
protected:
    ColorDialog(Program& program, QWidget* parent);

    Program& program_;
    // Made by each dialog where its Tab order wants them.
    ColorChoice* choice_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

} // namespace orvant
