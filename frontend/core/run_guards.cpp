#include "run_guards.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <cstdio>
#include <iostream>
#include <system_error>

#include "run_pipeline.h"

namespace orvex {

TNumericLocaleGuard::TNumericLocaleGuard() : previous_(uselocale(static_cast<locale_t>(0))) {
  locale_t base = duplocale(previous_);
  if (base == static_cast<locale_t>(0)) throw ERunError("Cannot copy the current locale");
  numericC_ = newlocale(LC_NUMERIC_MASK, "C", base);
  if (numericC_ == static_cast<locale_t>(0)) {
    freelocale(base);
    throw ERunError("Cannot set the \"C\" numeric locale");
  }
  uselocale(numericC_);
}

TNumericLocaleGuard::~TNumericLocaleGuard() {
  uselocale(previous_);
  freelocale(numericC_);
}

TCurrentDirectoryGuard::TCurrentDirectoryGuard(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
  std::error_code ec;
  std::filesystem::current_path(directory, ec);
  if (ec) throw ERunError("Cannot make " + directory.string() + " the current directory: " + ec.message());
}

TCurrentDirectoryGuard::~TCurrentDirectoryGuard() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

TConsoleToStderr::TConsoleToStderr() {
  std::cout.flush();
  std::fflush(stdout);
  savedStdout_ = dup(STDOUT_FILENO);
  if (savedStdout_ >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
}

TConsoleToStderr::~TConsoleToStderr() {
  std::cout.flush();
  std::fflush(stdout);
  if (savedStdout_ < 0) return;
  dup2(savedStdout_, STDOUT_FILENO);
  close(savedStdout_);
}

TFolderRunLock::TFolderRunLock(const std::filesystem::path& folder,
                               const std::function<void(const std::string&)>& waiting) {
  const std::filesystem::path lockFile = folder / kRunLockFile;
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    throw ERunError("Cannot lock the folder " + folder.string() + " for the run",
                    lockFile.string() + ": " + std::strerror(errno));
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int error = errno;
      ::close(fd_);
      throw ERunError("Cannot lock the folder " + folder.string() + " for the run",
                      lockFile.string() + ": " + std::strerror(error));
    }
    if (Clock::now() - start >= std::chrono::seconds(1)) {
      if (waiting) waiting(kWaitingForFolderMessage);
      int result = 0;
      while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (result == 0) return;
      const int error = errno;
      ::close(fd_);
      throw ERunError("Cannot lock the folder " + folder.string() + " for the run",
                      lockFile.string() + ": " + std::strerror(error));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TFolderRunLock::~TFolderRunLock() {
  // Closing the file releases the lock.
  ::close(fd_);
}

}  // namespace orvex
