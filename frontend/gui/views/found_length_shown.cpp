/*
 * Returns the last run's found length, asked of FoundLengthOfRun by the project's file name and
 * units, only while results are shown.
 */
#include "views/found_length_shown.h"

#include "common/project_session.h"
#include "found_length.h"

namespace orvex::gui {

std::optional<double> FoundLengthShown(const TProjectSession& session) {
  if (!session.ResultsShown()) return std::nullopt;
  const frontend::TProgramData& project = session.Project();
  return frontend::FoundLengthOfRun(project.FileName, project.fUnits);
}

}  // namespace orvex::gui
