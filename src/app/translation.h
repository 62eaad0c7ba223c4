#pragma once
// ORVANT's texts in the user's language: the translation of the locale's language, when ORVANT
// ships one, goes before every text is made. English, the texts' own language, needs none.

#include <QLocale>

class QCoreApplication;

namespace orvant {

// Installs the translation for `locale` into `application`, which keeps it; true when there is
// one.
bool installTranslation(QCoreApplication& application, const QLocale& locale);

} // namespace orvant
