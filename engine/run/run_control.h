// Run control around the analysis: names.dat, the file set, the header,
// file-name and time-and-date blocks, the appends of the scratch files, and
// the status.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "base/run_context.h"

namespace orvex::engine {

// The body of IORVEX: returns 1 for any code but 4 without touching a file.
int32_t RunEngine(int32_t code);

// Reads names.dat from the current directory. Returns false, with a message
// in `error`, when the file is missing or has fewer than ten usable lines.
bool ReadRunNames(const std::string& path, RunNames& names, std::string& error);

// The blocks that open the report and the curve report.
std::vector<std::string> HeaderBlock(const std::string& version);
std::vector<std::string> FileNameBlock(const RunNames& names);
std::vector<std::string> TimeAndDateBlock(const std::tm& local);

// Appends `source` to `target` as lines of exactly 80 characters. A missing
// source is created empty and contributes nothing.
void AppendAs80(const std::string& source, TextFile& target);
// The same for a text already in memory, read line by line as the file would be.
void AppendTextAs80(std::string_view text, TextFile& target);

}  // namespace orvex::engine
