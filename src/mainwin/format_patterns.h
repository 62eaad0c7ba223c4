#pragma once
// The pattern elements from which every displayed time and date text is joined, built once per
// change of the format settings rather than on every draw.

#include "program/pattern_elements.h"
#include "program/setup.h"

namespace orvant {

// Sets every element from the format settings. A format number outside its choices leaves
// that element as it was.
void buildPatternElements(FormatPatterns& patterns, const Setup& setup);

} // namespace orvant
