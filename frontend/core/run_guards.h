// Scoped changes of process state that a run makes and must undo on every
// way out: the numeric locale and the current directory.
#pragma once

#include <locale.h>

#include <filesystem>

namespace orvex {

// Numbers exchanged with the engine always use "." whatever the user's
// locale. Only this thread's numeric locale changes, never the global one.
class TNumericLocaleGuard {
 public:
  TNumericLocaleGuard();
  ~TNumericLocaleGuard();
  TNumericLocaleGuard(const TNumericLocaleGuard&) = delete;
  TNumericLocaleGuard& operator=(const TNumericLocaleGuard&) = delete;

 private:
  locale_t previous_;
  locale_t numericC_;
};

// The engine opens its fixed-name files in the current directory.
class TCurrentDirectoryGuard {
 public:
  explicit TCurrentDirectoryGuard(const std::filesystem::path& directory);
  ~TCurrentDirectoryGuard();
  TCurrentDirectoryGuard(const TCurrentDirectoryGuard&) = delete;
  TCurrentDirectoryGuard& operator=(const TCurrentDirectoryGuard&) = delete;

 private:
  std::filesystem::path previous_;
};

// The engine writes a few notes to the console (standard output). While it
// runs under a caller whose standard output carries data (the runner's
// JSON), those notes go to standard error instead.
class TConsoleToStderr {
 public:
  TConsoleToStderr();
  ~TConsoleToStderr();
  TConsoleToStderr(const TConsoleToStderr&) = delete;
  TConsoleToStderr& operator=(const TConsoleToStderr&) = delete;

 private:
  int savedStdout_;
};

}  // namespace orvex
