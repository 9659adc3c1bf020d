// Which reader a data file needs, told from its name and, for the earlier
// ".oxd" files, from its content: a 2012 file carries IMOD and NLRFD after
// the first four words of record 3 (six words or more), a 6.0 file at most
// an optional IMOD (four or five words).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "program_data.h"

namespace orvex::frontend {

// kFormat2012 or kFormat60 for the text of an ".oxd" file. A text too short
// to have a record 3 counts as 2012, whose reader then names what is missing.
TProgramData::FileFilter EarlierFormatOfText(const std::string& text);

// The reader for `file`: kCurrentFormat for ".ox8d", the format read from its
// content for ".oxd" (extensions in any case), nothing for any other name. A
// ".oxd" file that cannot be opened gets the 2012 reader, which reports it.
std::optional<TProgramData::FileFilter> ReaderForFile(const std::filesystem::path& file);

}  // namespace orvex::frontend
