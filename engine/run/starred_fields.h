// Where the first result written as asterisks (a value too wide for its
// column) or NaN stands in the report, so that a run refused for it names
// the result, the case and the column rather than only counting them.
#pragma once

#include <string>

namespace orvex::engine {

// "REPORT LINE 312, CASE 3, COLUMN QB IN THE ROW 10.4; IT COMES FROM ..." or
// "REPORT LINE 280, VOLUME OF CONCRETE; IT COMES FROM ...", or an empty text
// when the report holds no such field.
std::string FirstStarredField(const std::string& reportPath);

}  // namespace orvex::engine
