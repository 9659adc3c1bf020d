// Warnings for a base that rests on ground the shaft does not reach. The base
// resistance averages the ground over two base diameters below the tip; when
// that zone reaches a layer of another criterion than the tip's (weak rock
// below a sand tip, soft clay below a gravel tip), the capacity and the design
// length stand on that layer. Two readings of it:
// - before a run, from the data file: the proposed length's zone and the
//   share of the averaging weight that falls in each such layer;
// - after a run, from the results file: the share of the base resistance
//   that each such layer gives, for every case's reported length.
// The run's warnings replace the data file's, which they make precise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data_file_check.h"
#include "results_file.h"

namespace orvex {

// Every base-zone warning starts so.
inline constexpr const char* kBaseZoneWarningStart = "the base resistance of ";

struct TBaseZoneLayer {
  int code = 0;
  double bottom = 0;  // in the file's length unit
};

// The warnings for a proposed length (in the file's length unit) of a shaft
// with `stem` and `ratio` (0 or 1: straight), each as one message.
std::vector<std::string> ProposedLengthBaseZoneWarnings(double length, double stem, double ratio,
                                                        const std::vector<TBaseZoneLayer>& layers, bool si);

bool IsBaseZoneWarning(const TDataFileProblem& problem);

}  // namespace orvex

namespace orvex::frontend {

// One warning (line 0) per layer that a case's reported length averages.
std::vector<TDataFileProblem> BaseZoneWarnings(const TResults& results);

}  // namespace orvex::frontend
