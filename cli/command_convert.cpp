// orvex convert IN OUT: reads a data file of any supported format with the
// front end's reader and writes it with the front end's writer in the
// current format (.ox8d). OUT is written only when IN passes the validation
// in its own format, was read completely, and the text to write passes the
// validation too and reads back to the same project; then it is replaced
// whole, never half-written.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "commands.h"
#include "convert_analysis.h"
#include "data_file_check.h"
#include "data_file_kind.h"
#include "data_file_reader.h"
#include "data_file_writer.h"
#include "file_replace.h"
#include "program_data.h"
#include "word_reader.h"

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

// A reader's error as the validation gives its problems: FILE:LINE: item I:
// message, without the reader's own "Error on Line L Item I" heading.
void ReportReaderError(const std::string& file, const TProgramData::ReadResult& read) {
  std::string message = *read.error;
  if (read.errorLine > 0 && message.starts_with("Error on Line ")) {
    const std::size_t lineEnd = message.find('\n');
    message = lineEnd == std::string::npos ? std::string() : message.substr(lineEnd + 1);
  }
  std::replace(message.begin(), message.end(), '\n', ' ');
  std::cerr << "orvex convert: " << FormatProblem(file, {read.errorLine, read.errorItem, message}) << '\n';
}

// What the current reader and writer make of `text`: the text a second save
// writes, or the reader's error. Read in memory: no temporary file needed.
struct TReadBack {
  std::string text;
  std::optional<std::string> error;
};

TReadBack ReadBack(const std::string& text) {
  TReadBack back;
  try {
    frontend::TMainTables tables;
    TProgramData project(tables);
    frontend::ReadDataFile(project, frontend::TWordReader::FromText(text, "(converted file)"),
                           frontend::DataFileFormat::Current);
    back.text = frontend::FormatDataFile(project);
  } catch (const std::exception& e) {
    back.error = e.what();
  }
  return back;
}

// The converted text, or nothing after reporting why there is none. A file
// in the current format is analysed before and after: the conversion must
// not change a single result.
std::optional<std::string> Convert(const std::string& in, int filter, const std::filesystem::path& outFolder) {
  if (ReportProblems(in, CheckDataFile(in, frontend::FormatOfFilter(filter)))) return std::nullopt;
  frontend::TMainTables tables;
  TProgramData::ReadResult read = TProgramData::CreateFromFile(tables, in, filter);
  if (read.error) {
    ReportReaderError(in, read);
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
  if (filter == TProgramData::kCurrentFormat) {
    std::ifstream original(in, std::ios::binary);
    const std::string originalText((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    if (const auto difference = AnalysisDifference(originalText, text, outFolder)) {
      Report(in, "the conversion would change the analysis: " + *difference);
      return std::nullopt;
    }
  }
  return text;
}

// Why OUT cannot be written, found before any work: its folder is missing,
// or it exists and is no regular file (a folder, a device, a named pipe),
// which a conversion never replaces.
std::optional<std::string> OutRefusal(const std::filesystem::path& out) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(out, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return fs::is_directory(status) ? "it is a folder" : "it is a device, a named pipe or a socket, not a regular file";
  }
  const fs::path folder = out.has_parent_path() ? out.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "its folder " + folder.string() + " does not exist";
  return std::nullopt;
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
    const std::filesystem::path out(options->out);
    if (const std::optional<std::string> refusal = OutRefusal(out)) {
      Report(options->out, "Cannot write the file " + options->out + ": " + *refusal);
      std::cerr << "orvex convert: " << options->out << " was not written\n";
      return;
    }
    const std::optional<std::string> text = Convert(options->in, filter, out.has_parent_path() ? out.parent_path() : ".");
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
