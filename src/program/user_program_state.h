#pragma once
// What the check of the user's program found: whether it can be started, and the caption the
// alarm setup's button takes from it.

#include <cstdint>
#include <string>

namespace orvant {

enum UserProgramStatus : std::int16_t {
    kUserProgramRefused = 0, // no accepted extension and no executable file
    kUserProgramAccepted = 1,
    kUserProgramNoName = 3, // nothing before the point of the extension
};

inline constexpr const char* kNoUserProgram = "no user program";

struct UserProgramState {
    std::string userProgramCaption;
    std::int16_t userProgramStatus = kUserProgramRefused;
};

} // namespace orvant
