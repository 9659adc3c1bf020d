#include "run_guards.h"

#include <unistd.h>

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

}  // namespace orvex
