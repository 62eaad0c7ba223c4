/*
 * Decides whether a path may be replaced, from the state kept in DataFileSafety. A read can hold a
 * path, a damage note marks it, and a write first settles both through keepAsideGuarded before it
 * stages or replaces.
 */
#include "storage/file_guard.h"

#include "storage/english_file_reason.h"

namespace orvant {

namespace {

WriteResult refusal(const FileHold& why) {
    WriteResult result;
    result.ok = false;
    result.reason = englishReason(why);
    result.refused = true;
    result.hold = why;
    return result;
}

} // namespace

ReadResult readGuarded(DataFileSafety& safety, const std::string& path) {
    ReadResult read = readDataFileBytes(path);
    // A missing file also has ok false but is not held, so a first save can create it.
    if (!read.ok && !read.missing) {
        // What cannot be read cannot be kept aside either.
        hold(safety, path, {HoldCause::Unreadable, read.why, {}});
    }
    return read;
}

void noteDamaged(DataFileSafety& safety, const std::string& path) {
    // A held path is refused anyway, so it is not also marked as damaged.
    if (safety.held.count(path) == 0) {
        safety.damaged.insert(path);
    }
}

void hold(DataFileSafety& safety, const std::string& path, FileHold why) {
    safety.damaged.erase(path);
    // emplace does not overwrite, so the first reason for a hold stays.
    safety.held.emplace(path, std::move(why));
}

WriteResult keepAsideGuarded(DataFileSafety& safety, const std::string& path) {
    if (const auto held = safety.held.find(path); held != safety.held.end()) {
        return refusal(held->second);
    }
    if (safety.damaged.count(path) == 0) {
        return {};
    }
    std::string keptAs;
    const WriteResult kept = keepDamagedFile(path, keptAs);
    if (!kept.ok) {
        hold(safety, path, {HoldCause::NotKeptAside, kept.why, keptAs});
        return refusal(safety.held.at(path));
    }
    // Without this the next write would keep aside the good file that has just replaced the
    // damaged one.
    safety.damaged.erase(path);
    if (!keptAs.empty()) {
        safety.kept[path] = keptAs;
    }
    return {};
}

WriteResult writeGuarded(DataFileSafety& safety, const std::string& path, std::string_view bytes) {
    const WriteResult kept = keepAsideGuarded(safety, path);
    if (!kept.ok) {
        return kept;
    }
    if (safety.staging) {
        return stageFileAtomically(path, bytes, safety.staged);
    }
    return writeFileAtomically(path, bytes);
}

} // namespace orvant
