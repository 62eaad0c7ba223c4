#pragma once
// The English of a file's reason, as the model has always written it.

#include "program/file_reason.h"

#include <string>

namespace orvant {

std::string englishReason(const FileReason& reason);
std::string englishReason(const FileHold& hold);

} // namespace orvant
