// orvex convert IN OUT: reads a data file of any supported format with the
// front end's reader and writes it with the front end's writer in the
// current format (.ox8d). OUT is written only when IN was read completely.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "commands.h"
#include "data_file_writer.h"
#include "program_data.h"

namespace orvex::cli {

namespace {

using frontend::TProgramData;

// The earlier formats share the extension .oxd; their record 3 tells them
// apart: six words in the 2012 format, four or five in the 6.0 format.
int GuessFilter(const std::string& file) {
  std::string extension = std::filesystem::path(file).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".oxd") return TProgramData::kCurrentFormat;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  int words = 0;
  bool inWord = false;
  for (char c : line) {
    const bool blank = static_cast<unsigned char>(c) <= ' ';
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words == 6 ? TProgramData::kFormat2012 : TProgramData::kFormat60;
}

// One line per message line, each naming the file.
void Report(const std::string& file, const std::string& message) {
  std::string text = message;
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::cerr << "orvex convert: " << file << ": " << text << '\n';
}

}  // namespace

void AddConvertCommand(CLI::App& app) {
  struct Options {
    std::string in;
    std::string out;
    std::string from;
  };
  auto options = std::make_shared<Options>();
  CLI::App* convert = app.add_subcommand(
      "convert", "Read a data file of any supported format and write it in the current format (.ox8d)");
  convert->add_option("IN", options->in, "Data file to read (.ox8d, or .oxd of 2012 or 6.0)")->required();
  convert->add_option("OUT", options->out, "Data file to write")->required();
  const std::map<std::string, int> formats{{"ox8d", TProgramData::kCurrentFormat},
                                           {"2012", TProgramData::kFormat2012},
                                           {"6.0", TProgramData::kFormat60}};
  convert->add_option("--from", options->from, "Format of IN: ox8d, 2012 or 6.0 (default: by extension and content)")
      ->check(CLI::IsMember({"ox8d", "2012", "6.0"}));
  convert->callback([options, formats] {
    ExitCode() = 1;
    const int filter = options->from.empty() ? GuessFilter(options->in) : formats.at(options->from);
    frontend::TMainTables tables;
    TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, options->in, filter);
    if (read.error) {
      Report(options->in, *read.error);
      std::cerr << "orvex convert: " << options->out << " was not written\n";
      return;
    }
    try {
      read.project->FileName = options->out;
      read.project->Save();
    } catch (const std::exception& e) {
      Report(options->out, e.what());
      return;
    }
    ExitCode() = 0;
  });
}

}  // namespace orvex::cli
