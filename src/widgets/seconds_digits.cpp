/*
 * Hands out shared sets through static tables of weak pointers. The callers' shared pointers own a
 * set; once the last is gone, lock() gives null and the next call builds a new set over the
 * expired entry.
 */
#include "widgets/seconds_digits.h"

#include <QFontMetricsF>
#include <QHash>

namespace orvant {

SecondsTexts::SecondsTexts(const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    for (int s = 0; s < 60; ++s) {
        // Padded to two places: 7 becomes "07", and the index is the number shown.
        const QString digits = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
        text[static_cast<std::size_t>(s)].setTextFormat(Qt::PlainText);
        text[static_cast<std::size_t>(s)].setText(digits);
        advance[static_cast<std::size_t>(s)] = metrics.horizontalAdvance(digits);
        // Relative to the baseline, so whoever places it adds the ascent.
        ink[static_cast<std::size_t>(s)] = metrics.boundingRect(digits);
    }
}

std::shared_ptr<SecondsTexts> sharedSeconds(const QFont& font, const QPaintDevice* device) {
    static QHash<QString, std::weak_ptr<SecondsTexts>> byFont;
    const QString key = font.key();
    std::shared_ptr<SecondsTexts> texts = byFont.value(key).lock();
    if (!texts) {
        texts = std::make_shared<SecondsTexts>(font, device);
        byFont.insert(key, texts);
    }
    return texts;
}

std::shared_ptr<SecondsPictures> sharedPictures(const QString& key) {
    static QHash<QString, std::weak_ptr<SecondsPictures>> byLook;
    std::shared_ptr<SecondsPictures> pictures = byLook.value(key).lock();
    if (!pictures) {
        // Starts with sixty null images; null means not drawn yet.
        pictures = std::make_shared<SecondsPictures>();
        byLook.insert(key, pictures);
    }
    return pictures;
}

} // namespace orvant
