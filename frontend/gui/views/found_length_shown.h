// The length the last run found for the project's design load, while the
// session shows that run's results; the views keep it and draw the shaft
// that long.
#pragma once

#include <optional>

namespace orvex::gui {

class TProjectSession;

std::optional<double> FoundLengthShown(const TProjectSession& session);

}  // namespace orvex::gui
