// The drawing half of `orvex graphs` (--png, --pdf) lives in a library of its
// own that the runner loads only when pictures are asked for: painting needs
// Qt, and every other command of the runner starts faster without it.
#pragma once

namespace orvex::cli {

// The library beside the runner, and its one entry point.
inline constexpr const char* kDrawLibrary = "orvex_draw.so";
inline constexpr const char* kDrawEntry = "OrvexDrawGraphs";

// Reads the result graphs of `plotFile` with the settings of `dataFile` and
// draws each into `pngDir`/<graph>.png and all on the pages of `pdfFile`
// (an empty text: not asked for), naming each file written on the standard
// output and what went wrong on the standard error. Returns the exit code.
using DrawGraphsFunction = int (*)(const char* plotFile, const char* dataFile, const char* pngDir,
                                   const char* pdfFile);

}  // namespace orvex::cli
