#pragma once
// What the time labels of one look share: "00" to "59" laid out in a font, and the pixels of
// each second as drawn in a font, colours and place of the digits. Only weak references are
// kept, so each set goes with the last label that uses it, while the application still runs.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStaticText>
#include <array>
#include <memory>

class QPaintDevice;

namespace orvant {

// "00" to "59" laid out in one font, with their advances.
struct SecondsTexts {
    SecondsTexts(const QFont& font, const QPaintDevice* device);
    std::array<QStaticText, 60> text;
    std::array<qreal, 60> advance{};
    std::array<QRectF, 60> ink;
};

// Each second as it looks in one font, colour and place of the digits, on one kind of target,
// drawn the first time it is shown.
struct SecondsPictures {
    std::array<QImage, 60> picture;
};

// The labels of one font share one set.
std::shared_ptr<SecondsTexts> sharedSeconds(const QFont& font, const QPaintDevice* device);
// The pictures kept under `key`, which spells out the look they were drawn in.
std::shared_ptr<SecondsPictures> sharedPictures(const QString& key);

} // namespace orvant
