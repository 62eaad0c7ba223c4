#include "app/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvant {

bool installTranslation(QCoreApplication& application, const QLocale& locale) {
    auto* translator = new QTranslator(&application);
    // The locale's languages in the user's order, each also without its country ("de_AT", "de").
    if (!translator->load(locale, QStringLiteral("orvant"), QStringLiteral("_"),
                          QStringLiteral(":/translations"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace orvant
