// orvex convert IN OUT: reads a data file of any supported format with the
// front end's reader and writes it with the front end's writer in the
// current format (.ox8d). OUT is written only when IN passes the validation
// in its own format, was read completely, and the text to write passes the
// validation too and reads back to the same project; then it is replaced
// whole, never half-written.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "commands.h"
#include "data_file_check.h"
#include "data_file_kind.h"
#include "data_file_writer.h"
#include "file_replace.h"
#include "program_data.h"

namespace orvex::cli {

namespace {

using frontend::TProgramData;

// One line per message line, each naming the file.
void Report(const std::string& file, const std::string& message) {
  std::string text = message;
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::cerr << "orvex convert: " << file << ": " << text << '\n';
}

// Warnings to standard error; errors too, and whether there were any.
bool ReportProblems(const std::string& file, const std::vector<TDataFileProblem>& problems) {
  for (const TDataFileProblem& problem : problems) std::cerr << "orvex convert: " << FormatProblem(file, problem) << '\n';
  return HasErrors(problems);
}

// What the current reader and writer make of `text`: the text a second save
// writes, or the reader's error.
struct TReadBack {
  std::string text;
  std::optional<std::string> error;
};

TReadBack ReadBack(const std::string& text) {
  std::string name = (std::filesystem::temp_directory_path() / "orvex-convert-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return {{}, "cannot make a temporary file to read the result back"};
  close(fd);
  TReadBack back;
  try {
    frontend::ReplaceFileContents(name, text);
    frontend::TMainTables tables;
    TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, name, TProgramData::kCurrentFormat);
    if (read.error) {
      back.error = *read.error;
    } else {
      back.text = frontend::FormatDataFile(*read.project);
    }
  } catch (const std::exception& e) {
    back.error = e.what();
  }
  std::error_code ec;
  std::filesystem::remove(name, ec);
  return back;
}

// The converted text, or nothing after reporting why there is none.
std::optional<std::string> Convert(const std::string& in, int filter) {
  if (ReportProblems(in, CheckDataFile(in, frontend::FormatOfFilter(filter)))) return std::nullopt;
  frontend::TMainTables tables;
  TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, in, filter);
  if (read.error) {
    Report(in, *read.error);
    return std::nullopt;
  }
  const std::string text = frontend::FormatDataFile(*read.project);
  if (ReportProblems("(converted " + in + ")", OnlyErrors(CheckDataText(text)))) return std::nullopt;
  const TReadBack back = ReadBack(text);
  if (back.error || back.text != text) {
    Report(in, "the converted file does not read back to the same project" +
                   (back.error ? " (" + *back.error + ")" : std::string()));
    return std::nullopt;
  }
  return text;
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
    const int filter = options->from.empty()
                           ? frontend::ReaderForFile(options->in).value_or(TProgramData::kCurrentFormat)
                           : formats.at(options->from);
    const std::optional<std::string> text = Convert(options->in, filter);
    if (!text) {
      std::cerr << "orvex convert: " << options->out << " was not written\n";
      return;
    }
    try {
      frontend::ReplaceFileContents(options->out, *text);
    } catch (const std::exception& e) {
      Report(options->out, e.what());
      return;
    }
    ExitCode() = 0;
  });
}

}  // namespace orvex::cli
