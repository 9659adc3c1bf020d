#include "run_pipeline.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <thread>
#include <cstdlib>
#include <string>

#include "run_guards.h"
#include "test_support.h"

// newlocale keeps the LOCPATH search list it built for the comma locale
// above; that one allocation is the C library's, not the pipeline's.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace orvex {
namespace {

namespace fs = std::filesystem;
using test::BinaryDir;
using test::ReadFile;
using test::ReadLines;
using test::ScratchDir;
using test::TestData;
using test::WriteFile;

// A locale whose decimal separator is ",", built privately for this process
// (nothing of the system's settings changes). Null when the locale sources
// are not installed.
locale_t CommaLocale() {
  static const locale_t locale = [] {
    static ScratchDir dir("locale");
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return static_cast<locale_t>(0);
    setenv("LOCPATH", dir.path().c_str(), 1);
    const locale_t comma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    // Later locale look-ups go back to the system's own.
    unsetenv("LOCPATH");
    return comma;
  }();
  return locale;
}

// Makes the comma locale this thread's locale for the object's lifetime.
class CommaLocaleInForce {
 public:
  CommaLocaleInForce() : previous_(uselocale(static_cast<locale_t>(0))) {
    if (CommaLocale() != static_cast<locale_t>(0)) uselocale(CommaLocale());
  }
  ~CommaLocaleInForce() { uselocale(previous_); }
  bool Active() const { return CommaLocale() != static_cast<locale_t>(0); }

 private:
  locale_t previous_;
};

fs::path CopyMinimalDataFile(const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  fs::copy_file(TestData("minimal_sand.ox8d"), folder / name);
  return folder / name;
}

fs::path ProbeEngineDirectory() { return BinaryDir() / "probe_engine"; }

TEST(RunPipeline, RealEngineRunKeepsResultsAndRemovesScratchFiles) {
  ScratchDir dir("pipeline");
  const fs::path folder = dir / "Pfähle mit Leerzeichen";
  const fs::path data = CopyMinimalDataFile(folder, "a b.ox8d");
  const fs::path before = fs::current_path();

  const TRunResult result = RunDataFile(data);

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.message, kCompletedMessage);
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(EngineLoader(), nullptr);
  for (const char* gone : {"names.dat", "TZDIAM.DAT", "a b.ox8w", "a b.ox8t", "a b.ox8q"}) {
    EXPECT_FALSE(fs::exists(folder / gone)) << gone;
  }
  for (const char* kept : {"a b.ox8d", "a b.ox8o", "a b.ox8p", "a b.ox8r", "a b.ox8z", "CHART.DAT"}) {
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  }
  EXPECT_EQ(result.report, folder / "a b.ox8o");
  EXPECT_EQ(result.plot, folder / "a b.ox8p");
  EXPECT_EQ(result.runtime, folder / "a b.ox8r");
  // The engine found the data file through names.dat, blanks and all.
  const std::vector<std::string> report = ReadLines(folder / "a b.ox8o");
  EXPECT_NE(std::find(report.begin(), report.end(), "     Name of input data file     : a b.ox8d"), report.end());
}

TEST(RunPipeline, EngineRunsInTheDataDirectoryWithPointDecimalsAndBothAreRestored) {
  CommaLocaleInForce comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma can be built here";
  ScratchDir dir("pipeline");
  const fs::path data = CopyMinimalDataFile(dir / "job", "shaft.ox8d");
  const std::string globalNumeric = std::setlocale(LC_NUMERIC, nullptr);
  const fs::path before = fs::current_path();

  RunDataFile(data, ProbeEngineDirectory());

  const std::vector<std::string> seen = ReadLines(dir / "job" / "probe.txt");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "cwd=" + (dir / "job").string());
  EXPECT_EQ(seen[1], "decimal_point=.");
  EXPECT_EQ(seen[2], "names_dat_line_1=2017.8.4");
  EXPECT_EQ(uselocale(static_cast<locale_t>(0)), CommaLocale());
  EXPECT_STREQ(localeconv()->decimal_point, ",");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalNumeric);
  EXPECT_EQ(fs::current_path(), before);
}

TEST(RunPipeline, NonzeroStatusStillCompletesButWarnsOfErrors) {
  const struct {
    int status;
    const char* message;
  } cases[] = {{0, kCompletedMessage}, {7, kCompletedWithErrorsMessage}, {-3, kCompletedWithErrorsMessage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ScratchDir dir("pipeline");
    const fs::path data = CopyMinimalDataFile(dir.path(), "shaft.ox8d");
    WriteFile(dir / "probe_status.txt", std::to_string(c.status));
    const TRunResult result = RunDataFile(data, ProbeEngineDirectory());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
    EXPECT_FALSE(fs::exists(dir / "names.dat"));
    EXPECT_FALSE(fs::exists(dir / "TZDIAM.DAT"));
    // The probe writes no report: a missing result file is reported as missing.
    EXPECT_FALSE(result.report.has_value());
  }
}

// A library that is missing, is no library or lacks the entry point: the run
// stops before the engine, says so in the window's words, and undoes every
// change it made.
TEST(RunPipeline, UnusableEngineLibraryFailsCleanly) {
  ScratchDir dir("pipeline");
  const fs::path empty = dir / "empty";
  const fs::path noEntry = dir / "no_entry";
  const fs::path notLibrary = dir / "not_library";
  for (const fs::path& folder : {empty, noEntry, notLibrary}) fs::create_directory(folder);
  fs::copy_file(BinaryDir() / "no_entry_library.so", noEntry / kEngineLibraryName);
  WriteFile(notLibrary / kEngineLibraryName, "text\n");

  const struct {
    fs::path engineDirectory;
    const char* detail;
  } cases[] = {
      {empty, "Library could not be located"},
      {noEntry, "has no entry point IORVEX"},
      {notLibrary, "Library failed to properly initialize"},
  };
  CommaLocaleInForce comma;
  const locale_t localeBefore = uselocale(static_cast<locale_t>(0));
  const fs::path before = fs::current_path();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detail);
    const fs::path data = CopyMinimalDataFile(dir / ("job-" + c.engineDirectory.filename().string()), "s.ox8d");
    try {
      RunDataFile(data, c.engineDirectory);
      ADD_FAILURE() << "the run went ahead";
    } catch (const ERunError& e) {
      EXPECT_STREQ(e.what(), "Attempt to initialize DLL failed");
      EXPECT_NE(e.Detail().find(c.detail), std::string::npos) << e.Detail();
    }
    EXPECT_EQ(EngineLoader(), nullptr);
    EXPECT_FALSE(fs::exists(data.parent_path() / "names.dat"));
    EXPECT_FALSE(fs::exists(data.parent_path() / "s.ox8o"));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), localeBefore);
  }
}

TEST(RunPipeline, SecondRunIsRefusedWhileALoaderExists) {
  ScratchDir dir("pipeline");
  const fs::path data = CopyMinimalDataFile(dir.path(), "shaft.ox8d");
  EngineLoader() = std::make_unique<TDynamicLibrary>();
  try {
    RunDataFile(data, ProbeEngineDirectory());
    ADD_FAILURE() << "a second run started";
  } catch (const ERunError& e) {
    EXPECT_STREQ(e.what(), "Attempt to reinitialize DLL");
  }
  // The run in progress keeps its loader and its names.dat.
  EXPECT_NE(EngineLoader(), nullptr);
  EXPECT_FALSE(fs::exists(dir / "names.dat"));
  EXPECT_FALSE(fs::exists(dir / "probe.txt"));
  EngineLoader().reset();
}

TEST(RunPipeline, DataFileThatCannotBeRunChangesNothing) {
  ScratchDir dir("pipeline");
  const fs::path before = fs::current_path();
  EXPECT_THROW(RunDataFile(dir / "absent.ox8d", ProbeEngineDirectory()), ERunError);

  // The run would overwrite or delete a data file named like its own files.
  for (const char* name : {"shaft.ox8o", "shaft.ox8w", "CHART.DAT", "TZDIAM.DAT", "names.dat"}) {
    SCOPED_TRACE(name);
    const fs::path data = CopyMinimalDataFile(dir / name, name);
    EXPECT_THROW(RunDataFile(data, ProbeEngineDirectory()), ERunError);
    EXPECT_EQ(ReadFile(data), ReadFile(TestData("minimal_sand.ox8d")));
    EXPECT_FALSE(fs::exists(dir / name / "probe.txt"));
  }

  const fs::path deep = dir / std::string(200, 'd');
  const fs::path data = CopyMinimalDataFile(deep, std::string(60, 'f') + ".ox8d");
  EXPECT_THROW(RunDataFile(data, ProbeEngineDirectory()), ENamesFileError);
  EXPECT_FALSE(fs::exists(deep / "names.dat"));
  EXPECT_FALSE(fs::exists(deep / "probe.txt"));
  EXPECT_EQ(fs::current_path(), before);
}

// A file with an error never reaches the engine, and the run says where.
TEST(RunPipeline, DataFileWithErrorsNeverReachesTheEngine) {
  ScratchDir dir("pipeline");
  const fs::path data = dir / "shaft.ox8d";
  fs::copy_file(TestData("layer_bottom_1e30.ox8d"), data);
  try {
    RunDataFile(data, ProbeEngineDirectory());
    ADD_FAILURE() << "the run went ahead";
  } catch (const EInvalidDataFile& e) {
    EXPECT_NE(std::string(e.what()).find("has 1 error; it was not analysed"), std::string::npos) << e.what();
    ASSERT_EQ(e.Problems().size(), 1u);
    EXPECT_EQ(e.Problems()[0].line, 6);
    EXPECT_EQ(e.Problems()[0].item, 2);
  }
  EXPECT_FALSE(fs::exists(dir / "probe.txt"));
  EXPECT_FALSE(fs::exists(dir / "names.dat"));
  EXPECT_EQ(EngineLoader(), nullptr);
}

// Results of an earlier run must never pass for this run's: the probe writes
// none, so none may be found afterwards.
TEST(RunPipeline, EveryResultFoundIsThisRunsOwn) {
  ScratchDir dir("pipeline");
  const fs::path data = CopyMinimalDataFile(dir.path(), "shaft.ox8d");
  for (const char* old : {"shaft.ox8o", "shaft.ox8p", "shaft.ox8r", "shaft.ox8z", "shaft.ox8s"}) {
    WriteFile(dir / old, "from an earlier run\n");
  }
  const TRunResult result = RunDataFile(data, ProbeEngineDirectory());
  EXPECT_FALSE(result.report.has_value());
  EXPECT_FALSE(result.plot.has_value());
  EXPECT_FALSE(result.runtime.has_value());
  EXPECT_FALSE(fs::exists(dir / "shaft.ox8s"));
}

// A second run in a folder waits for the first, and after a second says why.
TEST(RunPipeline, RunWaitsForAnotherRunInItsFolderAndSaysSo) {
  ScratchDir dir("pipeline");
  const fs::path data = CopyMinimalDataFile(dir.path(), "shaft.ox8d");
  std::optional<TFolderRunLock> otherRun(std::in_place, dir.path(), nullptr);
  std::atomic<int> messages = 0;
  std::string message;
  std::thread run([&] {
    TRunHooks hooks;
    hooks.waitingForFolder = [&](const std::string& text) {
      message = text;
      ++messages;
    };
    RunDataFile(data, ProbeEngineDirectory(), hooks);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(messages, 1);
  EXPECT_FALSE(fs::exists(dir / "probe.txt"));  // still waiting
  otherRun.reset();
  run.join();
  EXPECT_EQ(message, kWaitingForFolderMessage);
  EXPECT_EQ(messages, 1);
  EXPECT_TRUE(fs::exists(dir / "probe.txt"));
}

// For the statuses of bad input or a failed step the runner shows the
// engine's own error lines, not only the status.
TEST(RunPipeline, EngineErrorLinesComeFromTheRunTimeFileForStatuses10To14) {
  ScratchDir dir("pipeline");
  WriteFile(dir / "s.ox8r", "  run started\r\n\r\n   *****ERROR*****   \r\n   CANNOT OPEN THE INPUT DATA FILE x   \r\n");
  TRunResult result;
  result.runtime = dir / "s.ox8r";
  result.status = 11;
  EXPECT_EQ(EngineErrorLines(result),
            (std::vector<std::string>{"*****ERROR*****", "CANNOT OPEN THE INPUT DATA FILE x"}));
  result.status = 7;  // an analysis outcome, told by the status text
  EXPECT_TRUE(EngineErrorLines(result).empty());

  // A case's own error note comes before the error that ended the run.
  WriteFile(dir / "s.ox8r", "*****ERROR*****\r\nPLEASE INPUT THE TOTAL UNIT WEIGHT\r\n  CASE 1\r\n"
                            "*****ERROR*****\r\nA RESULT DOES NOT FIT ITS COLUMN\r\n");
  result.status = 13;
  EXPECT_EQ(EngineErrorLines(result),
            (std::vector<std::string>{"*****ERROR*****", "A RESULT DOES NOT FIT ITS COLUMN"}));
  // The window's box: the completion message, then those lines.
  result.message = kCompletedWithErrorsMessage;
  EXPECT_EQ(RunEndMessage(result),
            std::string(kCompletedWithErrorsMessage) + "\n\n*****ERROR*****\nA RESULT DOES NOT FIT ITS COLUMN");
  result.status = 0;
  result.message = kCompletedMessage;
  EXPECT_EQ(RunEndMessage(result), kCompletedMessage);
  // Warnings did not stop the run; the box still names them.
  result.files.data = dir / "s.ox8d";
  result.warnings = {{5, 3, "the proposed length 90 ft leaves less", TProblemSeverity::Warning}};
  EXPECT_EQ(RunEndMessage(result),
            std::string(kCompletedMessage) + "\n\ns.ox8d:5: item 3: warning: the proposed length 90 ft leaves less");
  // Files not written whole, and no room left for the engine's own message:
  // the box never calls the run completed.
  result.status = kEngineFileStatus;
  result.message = kOutputsIncompleteMessage;
  result.runtime.reset();
  result.report.reset();
  result.warnings.clear();
  const std::string full = RunEndMessage(result);
  EXPECT_EQ(full.rfind(kOutputsIncompleteMessage, 0), 0u) << full;
  EXPECT_NE(full.find("the disk may be full"), std::string::npos) << full;
  EXPECT_EQ(full.find("completed"), std::string::npos) << full;
}

}  // namespace
}  // namespace orvex
