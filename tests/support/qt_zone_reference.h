#pragma once
// A zone's offsets over a stretch of time as Qt reads the zone database (QTimeZone), apart from
// the program's own reading through the C library: the reference that displayed times are held
// against, with the changes found by Qt itself.

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <vector>

namespace orvant::test {

struct ReferenceChange {
    std::int64_t at = 0; // seconds since 1970: the first second of the new offset
    int offset = 0;      // seconds east of GMT from `at` on
};

struct ReferenceZone {
    QByteArray id;
    bool valid = false;
    int offsetAtStart = 0;
    // Every change of the offset in the stretch, in time order; transitions that change only
    // the name or the summer-time flag are left out.
    std::vector<ReferenceChange> changes;
};

// The zone's offsets over [from, to), seconds since 1970.
inline ReferenceZone referenceZone(const QByteArray& id, std::int64_t from, std::int64_t to) {
    ReferenceZone zone;
    zone.id = id;
    const QTimeZone tz(id);
    zone.valid = tz.isValid();
    if (!zone.valid) {
        return zone;
    }
    const QDateTime start = QDateTime::fromSecsSinceEpoch(from, Qt::UTC);
    zone.offsetAtStart = tz.offsetFromUtc(start);
    int offset = zone.offsetAtStart;
    for (const QTimeZone::OffsetData& t :
         tz.transitions(start, QDateTime::fromSecsSinceEpoch(to - 1, Qt::UTC))) {
        const std::int64_t at = t.atUtc.toSecsSinceEpoch();
        if (at > from && at < to && t.offsetFromUtc != offset) {
            zone.changes.push_back({at, t.offsetFromUtc});
            offset = t.offsetFromUtc;
        }
    }
    return zone;
}

// Reads a zone's offset at moments that only go forward, without searching.
class ReferenceReader {
public:
    explicit ReferenceReader(const ReferenceZone* zone = nullptr) : zone_(zone) {}
    int offsetAt(std::int64_t t) {
        const auto& changes = zone_->changes;
        while (next_ < changes.size() && changes[next_].at <= t) {
            offset_ = changes[next_].offset;
            ++next_;
        }
        return next_ == 0 ? zone_->offsetAtStart : offset_;
    }

private:
    const ReferenceZone* zone_;
    std::size_t next_ = 0;
    int offset_ = 0;
};

} // namespace orvant::test
