#pragma once
// Holding the alarms: while any AlarmHold exists, the alarm watch rings nothing. Holds nest, so
// that a window, a question's modal loop or a watch pass can each hold without ending another's
// hold; what fell due meanwhile rings at the first pass once the last hold has ended.

namespace orvant {

class AlarmHolds {
public:
    bool held() const { return count_ > 0; }

private:
    friend class AlarmHold;
    int count_ = 0;
};

class AlarmHold {
public:
    explicit AlarmHold(AlarmHolds& holds) : holds_(&holds) { ++holds_->count_; }
    ~AlarmHold() { end(); }
    AlarmHold(AlarmHold&& other) noexcept : holds_(other.holds_) { other.holds_ = nullptr; }
    AlarmHold& operator=(AlarmHold&&) = delete;
    AlarmHold(const AlarmHold&) = delete;
    AlarmHold& operator=(const AlarmHold&) = delete;

    // Ends the hold before the guard goes; a second call does nothing.
    void end() {
        if (holds_ != nullptr) {
            --holds_->count_;
            holds_ = nullptr;
        }
    }

private:
    AlarmHolds* holds_;
};

} // namespace orvant
