// Scoped changes of process state that a run makes and must undo on every
// way out: the numeric locale, the current directory and the lock on the
// folder's run.
#pragma once

#include <locale.h>

#include <filesystem>
#include <functional>
#include <string>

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

// A run writes names.dat and files with fixed names (CHART.DAT, TZDIAM.DAT …)
// into the data file's folder, so two runs in one folder would read and
// delete each other's files. This exclusive advisory lock (flock on
// kRunLockFile in the folder, held by this object) makes them take turns,
// across processes too. The lock file itself stays: removing it would let a
// third run lock a fresh file while the second still holds the old one.
inline constexpr const char* kRunLockFile = ".orvex-run.lock";
inline constexpr const char* kWaitingForFolderMessage =
    "Waiting for another run in this folder to finish...";

class TFolderRunLock {
 public:
  // Waits as long as another run holds the folder; after a second of waiting
  // calls `waiting` once (with kWaitingForFolderMessage) so the user knows
  // why nothing happens. Raises ERunError when the lock file cannot be made.
  TFolderRunLock(const std::filesystem::path& folder, const std::function<void(const std::string&)>& waiting);
  ~TFolderRunLock();
  TFolderRunLock(const TFolderRunLock&) = delete;
  TFolderRunLock& operator=(const TFolderRunLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace orvex
