#pragma once
// The help pages' colours, taken from the desktop's palette so that the pages read as well
// under a dark theme as under a light one.

#include <QString>

class QPalette;

namespace orvant {

// Style rules for the colours of the headings, the table heads and the "see also" lines; the
// pages' own style sheet gives only sizes and faces.
QString helpStyleSheet(const QPalette& palette);

} // namespace orvant
