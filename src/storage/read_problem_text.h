#pragma once
// A damaged file's reason in the user's language; the English is the model's own, byte for
// byte.

#include "storage/read_problem.h"

#include <QString>

namespace orvant {

QString readProblemText(const ReadProblemFacts& facts);

} // namespace orvant
