// Every number of every example and fixture replaced in turn by a hostile
// value (0, -1, ±1e30, 1e-30, nan, a letter), each run made through the
// engine's entry point in a child process and a folder of its own. A run must
// either refuse the input (status 10 to 13 with "Error on Line L Item I") or
// end with complete outputs that hold no nan, inf or overflowed field.
//
// To keep the suite quick under the sanitizers, each number gets one of the
// seven values, taken in turn (from a point that differs by file) so that the
// values meet every kind of number across the files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/run_context.h"
#include "run/run_control.h"
#include "every_input.h"
#include "test_support.h"

namespace orvex::engine {
namespace {

namespace fs = std::filesystem;

const char* const kHostile[] = {"0", "-1", "1e30", "-1e30", "1e-30", "nan", "x"};
constexpr size_t kHostileCount = std::size(kHostile);
// ORVEX_EVERY_HOSTILE_VALUE=1 gives every number all seven values (some
// minutes; run it after a change to the reader or the output columns).
size_t ValuesPerNumber() { return std::getenv("ORVEX_EVERY_HOSTILE_VALUE") != nullptr ? kHostileCount : 1; }
constexpr auto kRunTimeout = std::chrono::seconds(20);
const char* const kOutputs[] = {".ox8o", ".ox8p", ".ox8r", ".ox8z", ".ox8w", ".ox8t", ".ox8q"};

// Where each number of the text starts and how long it is.
struct Span {
  size_t start;
  size_t length;
};
std::vector<Span> Numbers(const std::string& text) {
  static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?)");
  std::vector<Span> spans;
  size_t i = text.find('\n');  // the title is text, whatever it holds
  if (i == std::string::npos) return spans;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (std::regex_match(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(end), number)) {
      spans.push_back({i, end - i});
    }
    i = end;
  }
  return spans;
}

// Runs the engine on `input` in `dir` in a child process; the status, or -1
// when the child crashed and -2 when it ran past the time-out.
int RunInChild(const fs::path& dir, const std::string& input) {
  test::WriteJob(dir, input);
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(99);
    _exit(RunEngine(4));
  }
  const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
  int wstatus = 0;
  while (waitpid(child, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &wstatus, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

// What is wrong with the outputs of a run that ended in `status`, or "".
std::string Fault(const fs::path& dir, int status) {
  if (status == -1) return "the run crashed";
  if (status == -2) return "the run did not end";
  const std::string report = fs::exists(dir / "job.ox8o") ? test::ReadFile(dir / "job.ox8o") : "";
  if (status >= status::kRunControlError && status <= status::kLimitExceeded) {
    static const std::regex refusal(R"(Error on Line \d+ Item \d+)");
    return std::regex_search(report, refusal) ? "" : "a refusal without \"Error on Line L Item I\"";
  }
  if (status != status::kOk && status != status::kSideCurveBeyondStrength && status != status::kTipBeyondStrength &&
      status != status::kNeedAnotherLayer) {
    return "status " + std::to_string(status);
  }
  static const std::regex notANumber(R"((^|[^A-Za-z])[-+]?(nan|inf|NAN|INF|NaN|Inf)([^A-Za-z]|$))");
  // An overflowed fixed-column field: stars against a number or an equals
  // sign, or a short run of stars alone on a line that holds numbers.
  static const std::regex overflow(R"([0-9.=]\*|\*[0-9.])");
  static const std::regex loneStars(R"((^| )\*{2,10}( |$))");
  static const std::regex digit(R"([0-9])");
  for (const char* extension : kOutputs) {
    const fs::path file = dir / (std::string("job") + extension);
    if (!fs::exists(file)) return std::string("no ") + extension + " file";
    for (const std::string& line : test::ReadLines(file)) {
      if (std::regex_search(line, notANumber) || std::regex_search(line, overflow) ||
          (std::regex_search(line, loneStars) && std::regex_search(line, digit) &&
           line.find("WARNING") == std::string::npos)) {
        return std::string(extension) + " holds \"" + line + "\"";
      }
    }
  }
  return "";
}

struct HostileNumbers : ::testing::TestWithParam<fs::path> {};

TEST_P(HostileNumbers, AreRefusedOrGiveCleanOutputs) {
  const std::string original = test::ReadFile(GetParam());
  const std::vector<Span> numbers = Numbers(original);
  ASSERT_FALSE(numbers.empty());
  const size_t seed = std::hash<std::string>{}(GetParam().filename().string());
  int faults = 0;
  for (size_t n = 0; n < numbers.size(); ++n) {
    for (size_t v = 0; v < ValuesPerNumber(); ++v) {
      const char* value = kHostile[(seed + n + v * 3) % kHostileCount];
      std::string input = original;
      input.replace(numbers[n].start, numbers[n].length, value);
      test::ScratchDir dir{"orvex-hostile"};
      const int status = RunInChild(dir.path(), input);
      const std::string fault = Fault(dir.path(), status);
      if (!fault.empty() && ++faults <= 10) {
        ADD_FAILURE() << "number " << n + 1 << " (\"" << original.substr(numbers[n].start, numbers[n].length)
                      << "\" at byte " << numbers[n].start << ") as " << value << ": status " << status << ", "
                      << fault;
      }
    }
  }
  EXPECT_EQ(faults, 0) << "runs with a fault in " << GetParam().filename();
}

INSTANTIATE_TEST_SUITE_P(EveryInput, HostileNumbers, ::testing::ValuesIn(test::EveryInputFile()), test::InputTestName);

}  // namespace
}  // namespace orvex::engine
