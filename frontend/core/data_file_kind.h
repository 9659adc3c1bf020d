// Which reader a data file needs, told from its name and, for the earlier
// ".oxd" files, from its content: a 2012 file carries IMOD and NLRFD after
// the first four words of record 3 (six words or more), a 6.0 file at most
// an optional IMOD (four or five words). Record 3 is the second line with
// words after the title: blank lines between records do not count.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data_file_check.h"
#include "program_data.h"

namespace orvex::frontend {

// kFormat2012 or kFormat60 for the text of an ".oxd" file. A text too short
// to have a record 3 counts as 2012, whose reader then names what is missing.
TProgramData::FileFilter EarlierFormatOfText(const std::string& text);

// The reader for `file`: kCurrentFormat for ".ox8d", the format read from its
// content for ".oxd" (extensions in any case), nothing for any other name. A
// ".oxd" file that cannot be opened, or is no regular file, gets the 2012
// reader, which reports it.
std::optional<TProgramData::FileFilter> ReaderForFile(const std::filesystem::path& file);

// The validation's name of the format that `filter` reads.
TDataFileFormat FormatOfFilter(int filter);

// The format the validation reads `file` in: an ".oxd" file's own earlier
// format, else the current one (also for what is no regular file, which the
// validation names as such without reading it).
TDataFileFormat ValidationFormatOf(const std::filesystem::path& file);

// The name of an earlier format in messages: "2012" or "6.0"; "" for the
// current format.
std::string EarlierFormatName(TDataFileFormat format);

}  // namespace orvex::frontend
