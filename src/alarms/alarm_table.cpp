#include "alarms/alarm_table.h"

#include <algorithm>

namespace orvant {

PendingAlarm pendingCopy(const AlarmRecord& r) {
    return {r.gmtTime, r.alarmTime, r.alarmOffset, r.locationName, r.message};
}

namespace {

std::size_t index(int position) {
    return static_cast<std::size_t>(position);
}

// Takes the entry at `from` out and puts it back at `to`, the entries between shifted by one.
// One move per entry passed over, where a rotation swaps (three moves of every string).
void moveEntry(std::vector<AlarmRecord>& table, int from, int to) {
    const auto at = [&table](int position) {
        return table.begin() + static_cast<std::ptrdiff_t>(position);
    };
    if (from == to) {
        return;
    }
    AlarmRecord moving = std::move(*at(from));
    if (from < to) {
        std::move(at(from + 1), at(to + 1), at(from));
    } else {
        std::move_backward(at(to), at(from), at(from + 1));
    }
    *at(to) = std::move(moving);
}

// 1 + the number of entries in positions 1..last other than `skipped` that fall due before
// `key`. Counted rather than searched, so that a table read out of order still loses nothing.
int placeAmongOthers(const AlarmState& a, int last, int skipped, SerialDate key) {
    int place = 1;
    for (int i = 1; i <= last; ++i) {
        if (i != skipped && a.table[index(i)].gmtTime < key) {
            ++place;
        }
    }
    return place;
}

} // namespace

AlarmRecord& alarmAt(AlarmState& a, int position) {
    if (a.table.size() <= index(position)) {
        a.table.resize(index(position) + 1);
    }
    return a.table[index(position)];
}

void makeAlarmRoom(AlarmState& a, int count) {
    a.table.assign(index(std::max(count, 0) + 1), AlarmRecord{});
}

void refreshPendingAlarms(AlarmState& a) {
    for (int i = 1; i <= kPendingCount; ++i) {
        a.pending[index(i - 1)] =
            index(i) < a.table.size() ? pendingCopy(a.table[index(i)]) : PendingAlarm{};
    }
}

void compactAlarms(AlarmState& a) {
    alarmAt(a, std::max<int>(a.alarmCount, 0));
    for (int i = 1; i <= kPendingCount; ++i) {
        const PendingAlarm& p = a.pending[index(i - 1)];
        AlarmRecord& r = alarmAt(a, i);
        r.gmtTime = p.gmtTime;
        r.alarmTime = p.alarmTime;
        r.alarmOffset = p.alarmOffset;
        r.locationName = p.locationName;
        r.message = p.message;
    }
    const auto first = a.table.begin() + 1;
    const auto end = a.table.begin() + 1 + a.alarmCount;
    const auto kept =
        std::stable_partition(first, end, [](const AlarmRecord& r) { return r.gmtTime != 0; });
    const auto dropped = end - kept;
    std::fill(kept, end, AlarmRecord{});
    a.alarmCount = static_cast<std::int16_t>(a.alarmCount - dropped);
}

void removeFiredAlarms(AlarmState& a, const std::vector<PendingAlarm>& fired) {
    const int count = std::max<int>(a.alarmCount, 0);
    alarmAt(a, count);
    std::vector<PendingAlarm> unmatched = fired;
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        AlarmRecord& r = a.table[index(i)];
        const auto match = std::find(unmatched.begin(), unmatched.end(), pendingCopy(r));
        if (match != unmatched.end()) {
            unmatched.erase(match); // one fired copy takes one alarm, also among equal ones
            continue;
        }
        if (r.gmtTime == 0) {
            continue;
        }
        ++kept;
        if (kept != i) {
            a.table[index(kept)] = std::move(r);
        }
    }
    std::fill(a.table.begin() + kept + 1, a.table.begin() + count + 1, AlarmRecord{});
    a.alarmCount = static_cast<std::int16_t>(kept);
}

void insertLastInOrder(AlarmState& a) {
    const int last = a.alarmCount;
    if (last < 1) {
        return;
    }
    const SerialDate key = alarmAt(a, last).gmtTime;
    const int place = placeAmongOthers(a, last, last, key);
    moveEntry(a.table, last, place);
    if (place <= kPendingCount) {
        refreshPendingAlarms(a);
    }
}

void moveEditedToEnd(AlarmState& a) {
    const int s = a.editedAlarm.value_or(0);
    const int last = a.alarmCount;
    if (s < 1 || s > last) {
        return;
    }
    alarmAt(a, last);
    moveEntry(a.table, s, last);
    if (s <= kPendingCount) {
        refreshPendingAlarms(a);
    }
}

int addAlarmInOrder(AlarmState& a, const AlarmRecord& alarm) {
    alarmAt(a, a.alarmCount);
    const auto first = a.table.begin() + 1;
    const auto end = first + std::max<int>(a.alarmCount, 0);
    const auto place = 1 + std::count_if(first, end, [&alarm](const AlarmRecord& r) {
                           return r.gmtTime < alarm.gmtTime;
                       });
    a.alarmCount = static_cast<std::int16_t>(a.alarmCount + 1);
    alarmAt(a, a.alarmCount) = alarm;
    insertLastInOrder(a);
    return static_cast<int>(place);
}

void moveEditedInOrder(AlarmState& a) {
    const int s = a.editedAlarm.value_or(0);
    const int last = a.alarmCount;
    if (s < 1 || s > last) {
        return;
    }
    alarmAt(a, last);
    // Its place among the others, counted as if it stood at the end, is its place in the table
    // once it has left its old one.
    const int place = placeAmongOthers(a, last, s, a.table[index(s)].gmtTime);
    moveEntry(a.table, s, place);
    if (s <= kPendingCount || place <= kPendingCount) {
        refreshPendingAlarms(a);
    }
}

} // namespace orvant
