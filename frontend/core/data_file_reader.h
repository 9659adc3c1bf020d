// Reading a data file into a project: the current format (.ox8d) and the two
// earlier formats (.oxd) of 2012 and 6.0, which the user picks in the open
// dialog (the file's content does not tell them apart reliably).
//
// Reading starts from the fresh project (every field 0) with every table
// emptied and takes the values word by word (TWordReader). A failure raises
// EInOutError with line and item; what was read up to there is kept, and
// in every case the tables are then raised to their minimum row counts and
// the project is marked unchanged.
//
// Differences of the earlier formats: record 3 holds METHOD KCYCL RCYCL PINC
// and then IMOD NLRFD (2012) or an optional IMOD (6.0, default 1, NLRFD 0);
// records 6, 7, 8 and 10 do not exist; the fourth word of a sand parameter
// line is ignored and the sand procedure is Ko for M = 1, beta otherwise.
#pragma once

#include <filesystem>

#include "in_out_error.h"
#include "program_data.h"
#include "word_reader.h"

namespace orvex::frontend {

// Counts a file may declare. Larger counts are refused with a message rather
// than sizing the tables from a damaged word. Layers are read as many as the
// file holds (a layer block has at least kFewestWordsOfALayer words), so that a
// profile deeper than the engine analyses opens whole and can be mended; a
// count up to kLayersAlwaysRead is taken as it stands.
constexpr int kFewestWordsOfALayer = 16;
constexpr int kLayersAlwaysRead = 1000;
constexpr int kMaxTZDepthsRead = 1000;

enum class DataFileFormat { Current, Format2012, Format60 };

// Reads `fileName` into `project` (its tables included). Raises EInOutError.
void ReadDataFile(TProgramData& project, const std::filesystem::path& fileName, DataFileFormat format);
// The same for a file already held by a word reader.
void ReadDataFile(TProgramData& project, TWordReader words, DataFileFormat format);

// The same, named as the project's own readers.
void ReadVersion8(TProgramData& project, const std::filesystem::path& fileName);
void ReadPrevVersions(TProgramData& project, const std::filesystem::path& fileName, bool isNewVer);

}  // namespace orvex::frontend
