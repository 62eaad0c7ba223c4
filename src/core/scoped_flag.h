#pragma once
// A condition that holds exactly while a guard for it lives: it spans a call tree without being
// handed down through every call, and no early return can leave it set.

namespace orvant {

class ScopedFlag {
public:
    class Guard {
    public:
        explicit Guard(ScopedFlag& flag) : flag_(flag) { ++flag_.guards_; }
        ~Guard() { --flag_.guards_; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        ScopedFlag& flag_;
    };

    bool isSet() const { return guards_ != 0; }

private:
    int guards_ = 0; // guards may nest: the flag holds until the outermost one ends
};

} // namespace orvant
