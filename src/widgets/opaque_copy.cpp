#include "widgets/opaque_copy.h"

#include <cstring>

namespace orvant {

// Copies the part of `picture` (placed at `at` on the label) that `area` holds into `target`,
// byte for byte, as an opaque drawing would. `toTarget` takes a label point to the target's.
// Copies nothing and says so when the formats differ or a part would fall outside the target.
bool copyPicture(QImage& target, QPoint toTarget, const QRegion& area, const QImage& picture,
                 QPoint at) {
    const auto ratio = static_cast<int>(picture.devicePixelRatio());
    const int depth = picture.depth();
    if (picture.format() != target.format() || depth < 8 || depth % 8 != 0 || ratio < 1 ||
        target.devicePixelRatio() != picture.devicePixelRatio()) {
        return false;
    }
    const QRect placed(at, picture.size() / ratio);
    const auto onTarget = [&](const QRect& part) {
        return QRect((part.topLeft() + toTarget) * ratio, part.size() * ratio);
    };
    for (const QRect& rect : area) {
        const QRect part = rect & placed;
        if (!part.isEmpty() && !target.rect().contains(onTarget(part))) {
            return false;
        }
    }
    const int pixelBytes = depth / 8;
    // Once for all rows: each scanLine() would check again whether the image is shared.
    uchar* const into = target.bits();
    const uchar* const source = picture.constBits();
    const qsizetype intoLine = target.bytesPerLine();
    const qsizetype sourceLine = picture.bytesPerLine();
    for (const QRect& rect : area) {
        const QRect part = rect & placed;
        if (part.isEmpty()) {
            continue;
        }
        const QRect to = onTarget(part);
        const QPoint from = (part.topLeft() - at) * ratio;
        const auto bytes = static_cast<std::size_t>(to.width() * pixelBytes);
        for (int y = 0; y < to.height(); ++y) {
            std::memcpy(into + (to.top() + y) * intoLine + to.left() * pixelBytes,
                        source + (from.y() + y) * sourceLine + from.x() * pixelBytes, bytes);
        }
    }
    return true;
}

} // namespace orvant
