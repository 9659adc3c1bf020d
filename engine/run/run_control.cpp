/*
 * Runs one analysis from names.dat to a status code. RunEngine reads the run's names, makes the
 * fixed-name side files afresh, reads the data file and opens every output, then writes the
 * header, file-name and time-and-date blocks. The driver runs only when none of those steps
 * failed; otherwise an error block and a status take its place. Afterwards the scratch files are
 * closed and appended, padded to 80 columns, to the curve report and the plot data. Output files
 * that were not written whole are checked last. The run's status lives in `ctx.status`; the later
 * checks raise it only while it is still below the error range.
 */
#include "run/run_control.h"
#include "run/side_files.h"
#include "run/starred_fields.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "run/driver.h"
#include "base/fixed_format.h"
#include "base/whole_file.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

// The version text is cut or blank-padded to this width, both when read and when printed in the
// header.
constexpr size_t kVersionWidth = 12;
// Only this many characters of each file-name line are read; anything beyond them is ignored.
constexpr size_t kNameWidth = 255;
// Every appended scratch line is padded with blanks, or cut, to exactly this width.
constexpr size_t kAppendWidth = 80;

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  return s;
}

std::string TrimBoth(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return TrimRight(s.substr(first));
}

// The lines of a small text file one by one, each without its line end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines_(LinesOf(text)) {}
  // False after the last line.
  bool Next(std::string& line) {
    if (next_ == lines_.size()) return false;
    line.assign(lines_[next_++]);
    // Drops one carriage return, so a file with CR-LF line ends reads the same as one with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

 private:
  std::vector<std::string_view> lines_;
  size_t next_ = 0;
};

// A whole number after blanks, as a formatted read takes it: an optional
// sign, then digits; what follows them does not matter.
bool LeadingInteger(std::string_view text, long long& value) {
  const size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return false;
  text.remove_prefix(first);
  // std::from_chars takes no leading '+', so the sign is dropped only when a digit follows it. For
  // example, "  +12abc" gives 12, while "+x" still fails.
  if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  // from_chars stops at the first non-digit, so "7 reserved" gives 7. A value beyond long long
  // returns an error code and so gives false.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

void WriteLines(TextFile& file, const std::vector<std::string>& lines) {
  for (const auto& line : lines) file.Line(line);
}

// The file-name block shows drive and directory apart from name and
// extension; on this platform the drive is always empty.
struct SplitName {
  std::string directory;  // ends with its separator
  std::string nameAndExtension;
};

SplitName Split(const std::string& name) {
  std::error_code ec;
  // If no absolute path can be made, the name is used as given; lexically_normal then removes "."
  // and ".." segments as text only.
  fs::path full = fs::absolute(fs::path(name), ec);
  if (ec) full = fs::path(name);
  full = full.lexically_normal();
  SplitName split;
  split.directory = TrimRight(full.parent_path().string());
  // Makes sure the directory ends with '/'. An empty parent, as for a bare "run.dat", becomes "/".
  if (split.directory.empty() || split.directory.back() != '/') split.directory += '/';
  // The stem and the extension are trimmed apart and then joined: "run.dat" gives "run" + ".dat".
  split.nameAndExtension = TrimRight(full.stem().string()) + TrimRight(full.extension().string());
  return split;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Tries every file even after one fails, so each file that can open is open for the error blocks.
// `failed` names only the first failure.
bool OpenAll(RunContext& ctx, std::string& failed) {
  struct Entry {
    TextFile* file;
    const std::string* path;
  };
  const Entry entries[] = {
      {&ctx.report, &ctx.names.report},           {&ctx.plot, &ctx.names.plot},
      {&ctx.runtime, &ctx.names.runtime},         {&ctx.curve, &ctx.names.curve},
      {&ctx.curveScratch, &ctx.names.curveScratch}, {&ctx.plotScratch, &ctx.names.plotScratch},
      {&ctx.plotScratch2, &ctx.names.plotScratch2},
  };
  bool ok = true;
  for (const auto& entry : entries) {
    if (!entry.file->Open(*entry.path) && ok) {
      failed = *entry.path;
      ok = false;
    }
  }
  return ok;
}

void WriteFileError(RunContext& ctx, const std::string& what) {
  ctx.ReportAndRuntime("     *********************ERROR**********************");
  ctx.ReportAndRuntime("     " + what);
}

// A result that did not fit its column, or was not a number, was written as
// asterisks or NaN: the outputs are not a sound analysis of the file, so the
// run must not end as one.
void RefuseStarredResults(RunContext& ctx) {
  // Does nothing when no field was starred, or when the status already records a run-control, file
  // or internal error that the report states itself.
  if (fmt::StarredFields() == 0 || (ctx.status >= status::kRunControlError && ctx.status <= status::kInternalError)) {
    return;
  }
  WriteFileError(ctx, "A RESULT DOES NOT FIT ITS COLUMN OR IS NOT A NUMBER (" + std::to_string(fmt::StarredFields()) +
                          " FIELDS WRITTEN AS ***** OR NaN).");
  // Flushes every C output stream before the report is read back by its path.
  std::fflush(nullptr);
  if (const std::string first = FirstStarredField(ctx.names.report); !first.empty()) {
    ctx.ReportAndRuntime("     THE FIRST: " + first + ".");
  }
  ctx.ReportAndRuntime("     CHECK THE INPUT VALUES AND THEIR UNITS; THE OUTPUTS OF THIS RUN ARE NOT AN ANALYSIS.");
  ctx.status = status::kLimitExceeded;
}

// Closes the files of the run. A file that was not written whole (a full
// disk, a lost device) ends the run with status 11 naming it, in the report
// and the run-time file when they can still take it and on the error stream.
void RefuseCutFiles(RunContext& ctx) {
  // The three scratch files are absent here because RunEngine closes them before appending them.
  TextFile* const kept[] = {&ctx.report, &ctx.plot, &ctx.runtime, &ctx.chart, &ctx.curve};
  for (TextFile* file : kept) file->Flush();
  size_t reported = 0;
  // The first round reports the failures recorded so far and closes the files. Writing the error
  // block and closing can record more failures, and the second round reports those. `reported`
  // carries over between rounds, so no failure is reported twice.
  for (int round = 0; round < 2 && reported < WriteFailures().size(); ++round) {
    for (; reported < WriteFailures().size(); ++reported) {
      const WriteFailure& failure = WriteFailures()[reported];
      WriteErrorLine("ORVEX engine: " + failure.path + " was not written whole: " + failure.reason);
      WriteFileError(ctx, "CANNOT WRITE " + failure.path + " WHOLE: " + failure.reason);
      ctx.ReportAndRuntime("     THE OUTPUTS OF THIS RUN ARE INCOMPLETE; FREE SPACE OR CHOOSE ANOTHER FOLDER AND RUN AGAIN.");
    }
    // The error block itself may fail on a full disk: that is recorded too.
    for (TextFile* file : kept) file->Close();
  }
  // A status already at or above kRunControlError is kept.
  if (!WriteFailures().empty() && ctx.status < status::kRunControlError) ctx.status = status::kFileOpenError;
}

}  // namespace

bool ReadRunNames(const std::string& path, RunNames& names, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    error = "cannot open " + path;
    return false;
  }
  LineReader in(text);
  std::string line;
  if (!in.Next(line)) {
    error = path + ": line 1 (version text) is missing";
    return false;
  }
  // Cut or padded to 12 characters: "1.0" becomes "1.0" followed by nine blanks.
  names.version = line.substr(0, kVersionWidth);
  names.version.resize(kVersionWidth, ' ');

  if (!in.Next(line)) {
    error = path + ": line 2 (an integer) is missing";
    return false;
  }
  {
    long long reserved = 0;
    if (!LeadingInteger(line, reserved)) {
      error = path + ": line 2: expected an integer, found \"" + TrimBoth(line) + "\"";
      return false;
    }
  }

  static const char* const kRoles[] = {"data file",       "report file",        "plot data file",
                                       "run-time file",   "curve report file",  "curve scratch file",
                                       "plot scratch file", "second plot scratch file"};
  std::string* targets[] = {&names.data,  &names.report,       &names.plot,        &names.runtime,
                            &names.curve, &names.curveScratch, &names.plotScratch, &names.plotScratch2};
  for (int i = 0; i < 8; ++i) {
    const int lineNumber = i + 3;
    if (!in.Next(line)) {
      error = path + ": line " + std::to_string(lineNumber) + " (" + kRoles[i] + " name) is missing";
      return false;
    }
    // Trailing blanks and tabs are removed, so a line of blanks counts as empty.
    std::string name = TrimRight(line.substr(0, kNameWidth));
    if (name.empty()) {
      error = path + ": line " + std::to_string(lineNumber) + " (" + kRoles[i] + " name) is empty";
      return false;
    }
    *targets[i] = name;
  }
  return true;
}

std::vector<std::string> HeaderBlock(const std::string& version) {
  std::string text = version.substr(0, kVersionWidth);
  text.resize(kVersionWidth, ' ');
  const std::string rule = fmt::X(5) + fmt::Repeat('=', 73);
  return {rule, "", fmt::X(20) + "  ORVEX for Windows, Version " + text, "",
          fmt::X(20) + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS", "", rule, "", ""};
}

std::vector<std::string> FileNameBlock(const RunNames& names) {
  // Only the data file's directory is shown; the other files show just their name and extension.
  const SplitName data = Split(names.data);
  return {"     Path to file locations      : " + data.directory,
          "     Name of input data file     : " + data.nameAndExtension,
          "     Name of output file         : " + Split(names.report).nameAndExtension,
          "     Name of plot output file    : " + Split(names.plot).nameAndExtension,
          "     Name of runtime file        : " + Split(names.runtime).nameAndExtension,
          "",
          ""};
}

std::vector<std::string> TimeAndDateBlock(const std::tm& t) {
  const std::string rule = fmt::X(5) + fmt::Repeat('-', 73);
  // An out-of-range month falls back to January so that kMonths is never indexed outside its
  // twelve entries.
  const int month = (t.tm_mon >= 0 && t.tm_mon < 12) ? t.tm_mon : 0;
  // tm_year counts years from 1900.
  std::string when = fmt::X(15) + "Date:  " + kMonths[month] + " " + fmt::I(t.tm_mday, 2, 2) + ", " +
                     fmt::I(t.tm_year + 1900, 4) + fmt::X(5) + "Time:  " + fmt::I(t.tm_hour, 2, 2) + ":" +
                     fmt::I(t.tm_min, 2, 2) + ":" + fmt::I(t.tm_sec, 2, 2);
  return {rule, fmt::X(26) + "Time and Date of Analysis", rule, "", when, ""};
}

void AppendAs80(const std::string& source, TextFile& target) {
  std::string text;
  if (!ReadWholeFile(source, text)) {
    // A source that cannot be read is created empty by opening it for append, and nothing is
    // appended.
    if (std::FILE* create = std::fopen(source.c_str(), "a")) std::fclose(create);  // "unknown" status: created empty
    return;
  }
  AppendTextAs80(text, target);
}

void AppendTextAs80(std::string_view text, TextFile& target) {
  LineReader lines(text);
  for (std::string line; lines.Next(line);) {
    // Lines shorter than 80 are padded with blanks; a 100-character line loses its last 20.
    line.resize(kAppendWidth, ' ');
    target.Line(line);
  }
}

int32_t RunEngine(int32_t code) {
  // Returns before names.dat is read, so no file is touched.
  if (code != 4) return status::kBadArgument;

  RunContext ctx;
  // These counters are kept outside ctx, so they are cleared for each run.
  fmt::ResetStarredFields();
  ClearWriteFailures();
  std::string error;
  if (!ReadRunNames("names.dat", ctx.names, error)) {
    WriteErrorLine("ORVEX engine: " + error);
    return status::kRunControlError;
  }
  // A side-file failure is only recorded here. It is reported after the header blocks, and only
  // when all outputs opened.
  const std::string staleSideFile = CreateSideFilesAfresh(ctx.chart);

  std::string dataText;
  const bool dataRead = ReadWholeFile(ctx.names.data, dataText);
  std::string failedOutput;
  // Opening happens even when the data file was not read, so the error block still has a report to
  // go into.
  const bool outputsOpen = OpenAll(ctx, failedOutput);

  const std::vector<std::string> header = HeaderBlock(ctx.names.version);
  WriteLines(ctx.report, header);
  WriteLines(ctx.curve, header);
  WriteLines(ctx.report, FileNameBlock(ctx.names));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::vector<std::string> when = TimeAndDateBlock(local);
  WriteLines(ctx.report, when);
  WriteLines(ctx.curve, when);

  // Only the first failure that applies, in this order, is reported and sets the status. The
  // driver runs only when all checks pass.
  if (!outputsOpen) {
    WriteErrorLine("ORVEX engine: cannot open " + failedOutput + " for writing");
    WriteFileError(ctx, "CANNOT OPEN " + failedOutput + " FOR WRITING");
    ctx.status = status::kFileOpenError;
  } else if (!staleSideFile.empty()) {
    WriteErrorLine("ORVEX engine: cannot make " + staleSideFile + " afresh");
    WriteFileError(ctx, "CANNOT MAKE " + staleSideFile + " AFRESH: AN EARLIER ONE CANNOT BE REMOVED OR REPLACED");
    ctx.status = status::kFileOpenError;
  } else if (!dataRead) {
    WriteFileError(ctx, "CANNOT OPEN THE INPUT DATA FILE " + ctx.names.data);
    ctx.status = status::kFileOpenError;
  } else {
    ctx.problem = Problem{};
    ctx.dataText = std::move(dataText);
    try {
      RunDriver(ctx);
    } catch (const std::exception& e) {
      // Nothing may cross the library boundary; the files are still completed.
      WriteFileError(ctx, std::string("THE ANALYSIS STOPPED: ") + e.what());
      ctx.status = status::kInternalError;
    }
    // Checked only after the driver has run; the error branches above never reach it.
    RefuseStarredResults(ctx);
  }

  // The scratch files are closed first, so their text is complete when it is read back by name
  // below.
  ctx.curveScratch.Close();
  ctx.plotScratch.Close();
  ctx.plotScratch2.Close();
  AppendAs80(ctx.names.curveScratch, ctx.curve);
  AppendAs80(ctx.names.plotScratch, ctx.plot);
  // The plot data receives the plot scratch, then TZDIAM.DAT, then the second plot scratch, in
  // that order.
  AppendAs80(kTzDiamFile, ctx.plot);
  AppendAs80(ctx.names.plotScratch2, ctx.plot);
  // Comes after the appends, so a failure while appending is also reported and sets the status.
  RefuseCutFiles(ctx);
  return ctx.status;
}

}  // namespace orvex::engine
