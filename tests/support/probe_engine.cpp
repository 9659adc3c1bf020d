// A stand-in engine for the run pipeline tests. IORVEX(4) records what the
// engine finds when it is called (the current directory, the decimal point
// of the numeric locale and names.dat) in probe.txt, leaves the scratch files
// a real run leaves, and returns the status written in probe_status.txt
// (0 when there is none).
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" __attribute__((visibility("default"))) int32_t IORVEX(int32_t code) {
  if (code != 4) return 1;
  char cwd[4096] = {};
  if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
  std::ifstream names("names.dat", std::ios::binary);
  std::string firstLine;
  std::getline(names, firstLine);
  std::ofstream probe("probe.txt", std::ios::binary);
  probe << "cwd=" << cwd << '\n'
        << "decimal_point=" << std::localeconv()->decimal_point << '\n'
        << "names_dat_line_1=" << firstLine << '\n';
  for (const char* scratch : {"TZDIAM.DAT", "CHART.DAT"}) std::ofstream(scratch) << "scratch\n";
  int32_t status = 0;
  std::ifstream statusFile("probe_status.txt");
  statusFile >> status;
  return status;
}
