#pragma once
// The city list editor's question before it adds, changes or deletes a city.

#include <QString>
#include <optional>

namespace orvant {

// Its first line, then the time difference with either the minutes or, when a rule (an option
// of the editor's rule list) is given and the minutes are 0, the rule.
QString changeConfirmation(const QString& firstLine, int hours, int minutes,
                           std::optional<int> rule);

} // namespace orvant
