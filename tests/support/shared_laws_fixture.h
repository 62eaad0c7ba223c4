#pragma once
// The system's zone database as the program reads it (databaseLawSource), each law read once:
// for checks that set up many tables of the same zones, which would otherwise read the same
// zone files for the same years again and again.

#include "core/zone_law.h"

#include <QElapsedTimer>
#include <map>
#include <string>
#include <tuple>

namespace orvant::test {

class SharedLaws {
public:
    // The source; it refers to this object.
    ZoneLawSource source() {
        return [this](const std::string& zone, std::int64_t from, std::int64_t to) {
            const auto key = std::make_tuple(zone, from, to);
            auto found = laws_.find(key);
            if (found == laws_.end()) {
                QElapsedTimer timer;
                timer.start();
                found = laws_.emplace(key, database_(zone, from, to)).first;
                readNs_ += timer.nsecsElapsed();
            }
            ++asked_;
            return found->second;
        };
    }
    // Laws read from the database, laws asked for, and the time the reads took.
    std::size_t read() const { return laws_.size(); }
    long asked() const { return asked_; }
    double readMs() const { return double(readNs_) / 1e6; }

private:
    ZoneLawSource database_ = databaseLawSource(systemZoneDir());
    std::map<std::tuple<std::string, std::int64_t, std::int64_t>, std::optional<ZoneLaw>> laws_;
    long asked_ = 0;
    qint64 readNs_ = 0;
};

} // namespace orvant::test
