#pragma once
// The look the two location windows share: white windows, bold text, black on yellow for the
// values the user reads, coloured step captions.

#include "program/setup.h"
#include "widgets/palette_color.h"

class QLabel;
class QWidget;

namespace orvant {

// A fixed dialog without minimise, maximise or close box, on white, in bold 8.25 point text.
void lookLikeLocationWindow(QWidget& window);
// A control that comes and goes keeps its place, so the window does not change its layout.
void keepPlaceWhenHidden(QWidget& widget);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text);
// A centred black-on-yellow value label.
QLabel* makeValueLabel(QWidget* parent, const char* name);

} // namespace orvant
