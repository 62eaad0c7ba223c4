#pragma once
// Copying an image's pixels into another as an opaque drawing would, without a painter.

#include <QImage>
#include <QPoint>
#include <QRegion>

namespace orvant {

// Copies the part of `picture` (placed at `at` on the label) that `area` holds into `target`,
// byte for byte, as an opaque drawing would. `toTarget` takes a label point to the target's.
// Copies nothing and says so when the formats differ or a part would fall outside the target.
bool copyPicture(QImage& target, QPoint toTarget, const QRegion& area, const QImage& picture,
                 QPoint at);

} // namespace orvant
