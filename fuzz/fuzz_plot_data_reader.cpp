// The plot data reader, in the current and the 6.0 point layout: any file
// reads into graphs or stops with its error.
#include <cstdint>

#include "fuzz_input_file.h"
#include "main_graphs.h"
#include "plot_data_reader.h"
#include "plot_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = orvex::fuzz::WriteInput(data, size, "read.ox8p");
  for (int newVersion : {1, 0}) {
    orvex::frontend::TPlotProject project;
    project.Yesnewversion = newVersion;
    orvex::frontend::TMainGraphs graphs;
    orvex::frontend::ReadPlotData(file, false, project, graphs);
  }
  return 0;
}
