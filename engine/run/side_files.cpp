#include "run/side_files.h"

#include <unistd.h>

#include <cerrno>

#include "base/run_context.h"

namespace orvex::engine {

namespace {

// False when `name` still exists after the attempt to remove it.
bool RemoveOld(const char* name) { return ::unlink(name) == 0 || errno == ENOENT; }

}  // namespace

std::string CreateSideFilesAfresh(TextFile& chart) {
  for (const char* name : {kChartFile, kTzDiamFile, kTzDataFile, kRockMessageFile}) {
    if (!RemoveOld(name)) return name;
  }
  if (!chart.Open(kChartFile)) return kChartFile;
  // The q-w curve count is appended from TZDIAM.DAT after the driver: it
  // exists, empty, from the start.
  TextFile emptied;
  if (!emptied.Open(kTzDiamFile)) return kTzDiamFile;
  return {};
}

}  // namespace orvex::engine
