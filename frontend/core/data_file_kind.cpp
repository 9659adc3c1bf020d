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
  for (int record = 1; record <= 3; ++record)
    if (!std::getline(lines, line)) return TProgramData::kFormat2012;
  return WordCount(line) >= 6 ? TProgramData::kFormat2012 : TProgramData::kFormat60;
}

std::optional<TProgramData::FileFilter> ReaderForFile(const std::filesystem::path& file) {
  const std::string extension = Lower(file.extension().string());
  if (extension == ".ox8d") return TProgramData::kCurrentFormat;
  if (extension != ".oxd") return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return TProgramData::kFormat2012;
  std::ostringstream text;
  text << in.rdbuf();
  return EarlierFormatOfText(text.str());
}

}  // namespace orvex::frontend
