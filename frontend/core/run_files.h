// The files of one run, all named after the data file and kept in its
// directory, and the run-control file names.dat that hands them to the
// engine.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvex {

// names.dat cannot be written: a path too long for the engine's name field,
// or a file that cannot be created.
class ENamesFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kNamesFile = "names.dat";
inline constexpr const char* kVersionText = "2017.8.4";
// The engine reads every name of names.dat as a field of this many characters.
inline constexpr std::size_t kNamesFieldWidth = 255;

// Fixed names of the engine's side files, in the data file's directory.
inline constexpr const char* kChartFile = "CHART.DAT";
inline constexpr const char* kTzDiamFile = "TZDIAM.DAT";
inline constexpr const char* kTzDataFile = "TZDATA.DAT";
inline constexpr const char* kRockMessageFile = "ROCKMSG.DAT";

struct TRunFiles {
  std::filesystem::path data;          // .ox8d
  std::filesystem::path report;        // .ox8o
  std::filesystem::path plot;          // .ox8p
  std::filesystem::path runtime;       // .ox8r, run-time messages
  std::filesystem::path curve;         // .ox8z, curve report
  std::filesystem::path curveScratch;  // .ox8w
  std::filesystem::path plotScratch;   // .ox8t
  std::filesystem::path plotScratch2;  // .ox8q

  // The eight names in the order of names.dat lines 3 to 10.
  std::vector<std::filesystem::path> InNamesOrder() const;
  // The engine's scratch files, which a run deletes afterwards.
  std::vector<std::filesystem::path> Scratch() const;
  std::filesystem::path Directory() const { return data.parent_path(); }
  std::filesystem::path NamesFile() const { return Directory() / kNamesFile; }
  std::filesystem::path Fixed(const char* name) const { return Directory() / name; }
};

// The file set of `dataFile`, made absolute against the current directory.
TRunFiles RunFilesOf(const std::filesystem::path& dataFile);

// The file of the set, other than the data file itself, that has the data
// file's own path, or an empty path. The run writes or deletes every such
// file, so a data file named like one of them ("job.ox8o", "CHART.DAT")
// would be destroyed by its own run.
std::filesystem::path DataFileClash(const TRunFiles& files);

// The ten lines of names.dat for `files`, without line ends. Raises
// ENamesFileError when a path does not fit the engine's name field: a cut
// path would make the engine read or write another file.
std::vector<std::string> NamesFileLines(const TRunFiles& files);

// Writes names.dat into the data file's directory (CR LF line ends),
// replacing an old one. Raises ENamesFileError.
void WriteNamesFile(const TRunFiles& files);

}  // namespace orvex
