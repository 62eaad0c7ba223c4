#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvant {

namespace {

// Loads `name` for the locale's languages in the user's order, each also without its country
// ("de_AT", then "de"), from `folder`; installs it into `application`, which keeps it.
bool install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool installTranslation(QCoreApplication& application, const QLocale& locale) {
    if (!install(application, locale, QStringLiteral("orvant"), QStringLiteral(":/translations"))) {
        return false;
    }
    // Qt's own texts, such as the buttons of the message boxes, from Qt's translations where
    // the system has them (Debian: qt6-translations-l10n).
    install(application, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

} // namespace orvant
