#include "run_files.h"

#include <fstream>

namespace orvex {

namespace fs = std::filesystem;

namespace {

// The reserved integer of names.dat line 2; the engine reads and ignores it.
constexpr const char* kReservedInteger = "0";

fs::path WithExtension(const fs::path& data, const char* extension) {
  fs::path copy = data;
  copy.replace_extension(extension);
  return copy;
}

}  // namespace

std::vector<fs::path> TRunFiles::InNamesOrder() const {
  return {data, report, plot, runtime, curve, curveScratch, plotScratch, plotScratch2};
}

std::vector<fs::path> TRunFiles::Scratch() const {
  return {Fixed(kTzDiamFile), curveScratch, plotScratch, plotScratch2};
}

TRunFiles RunFilesOf(const fs::path& dataFile) {
  const fs::path data = fs::absolute(dataFile).lexically_normal();
  TRunFiles files;
  files.data = data;
  files.report = WithExtension(data, ".ox8o");
  files.plot = WithExtension(data, ".ox8p");
  files.runtime = WithExtension(data, ".ox8r");
  files.curve = WithExtension(data, ".ox8z");
  files.curveScratch = WithExtension(data, ".ox8w");
  files.plotScratch = WithExtension(data, ".ox8t");
  files.plotScratch2 = WithExtension(data, ".ox8q");
  return files;
}

fs::path DataFileClash(const TRunFiles& files) {
  std::vector<fs::path> others = files.InNamesOrder();
  others.erase(others.begin());
  for (const char* fixed : {kNamesFile, kChartFile, kTzDiamFile, kTzDataFile, kRockMessageFile}) {
    others.push_back(files.Fixed(fixed));
  }
  for (const fs::path& other : others) {
    if (other == files.data) return other;
  }
  return {};
}

std::vector<std::string> NamesFileLines(const TRunFiles& files) {
  std::vector<std::string> lines = {kVersionText, kReservedInteger};
  for (const fs::path& name : files.InNamesOrder()) {
    std::string text = name.string();
    if (text.size() > kNamesFieldWidth) {
      throw ENamesFileError("The path " + text + " is too long for the engine (" + std::to_string(text.size()) +
                            " bytes; at most " + std::to_string(kNamesFieldWidth) +
                            "). Move the data file to a shorter path or give it a shorter name.");
    }
    if (text.find_first_of("\r\n") != std::string::npos) {
      throw ENamesFileError("The path " + text + " holds a line break, which names.dat cannot carry.");
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

void WriteNamesFile(const TRunFiles& files) {
  // Every check comes before the file is touched, so a refused path never
  // leaves a half-written names.dat.
  const std::vector<std::string> lines = NamesFileLines(files);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const fs::path target = files.NamesFile();
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw ENamesFileError("Cannot write " + target.string());
}

}  // namespace orvex
