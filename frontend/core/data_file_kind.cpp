#include "data_file_kind.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace orvex::frontend {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

int WordCount(const std::string& line) {
  std::istringstream words(line);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

}  // namespace

TProgramData::FileFilter EarlierFormatOfText(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  // The title is the whole first line, whatever it holds; the readers pass
  // the blank lines between the records after it, and so does this count.
  if (!std::getline(lines, line)) return TProgramData::kFormat2012;
  for (int record = 2; record <= 3; ++record) {
    do {
      if (!std::getline(lines, line)) return TProgramData::kFormat2012;
    } while (WordCount(line) == 0);
  }
  return WordCount(line) >= 6 ? TProgramData::kFormat2012 : TProgramData::kFormat60;
}

std::optional<TProgramData::FileFilter> ReaderForFile(const std::filesystem::path& file) {
  const std::string extension = Lower(file.extension().string());
  if (extension == ".ox8d") return TProgramData::kCurrentFormat;
  if (extension != ".oxd") return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return TProgramData::kFormat2012;  // its reader says why
  std::ifstream in(file, std::ios::binary);
  if (!in) return TProgramData::kFormat2012;
  std::ostringstream text;
  text << in.rdbuf();
  return EarlierFormatOfText(text.str());
}

TDataFileFormat FormatOfFilter(int filter) {
  switch (filter) {
    case TProgramData::kFormat2012: return TDataFileFormat::Format2012;
    case TProgramData::kFormat60: return TDataFileFormat::Format60;
    default: return TDataFileFormat::Current;
  }
}

TDataFileFormat ValidationFormatOf(const std::filesystem::path& file) {
  if (NotADataFile(file)) return TDataFileFormat::Current;
  return FormatOfFilter(ReaderForFile(file).value_or(TProgramData::kCurrentFormat));
}

std::string EarlierFormatName(TDataFileFormat format) {
  switch (format) {
    case TDataFileFormat::Format2012: return "2012";
    case TDataFileFormat::Format60: return "6.0";
    default: return "";
  }
}

}  // namespace orvex::frontend
