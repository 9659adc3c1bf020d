#include "dynlib.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace orvex {
namespace {

// True when dlopen failed because the library itself could not be found, as
// opposed to a library that exists but cannot be loaded.
bool LibraryIsMissing(const std::string& fileName, const std::string& reason) {
  if (fileName.empty()) return true;
  if (fileName.find('/') != std::string::npos) {
    std::error_code ec;
    return !std::filesystem::exists(fileName, ec);
  }
  // A bare name is searched on the library path; a missing dependency names
  // the dependency first, the library itself names `fileName`.
  return reason.rfind(fileName + ": cannot open shared object file", 0) == 0;
}

}  // namespace

EInitError::EInitError(const std::string& reason, const std::string& fileName)
    : EDLLError("Library failed to properly initialize" + (reason.empty() ? "" : ": " + reason), fileName) {}

EFileNotFoundError::EFileNotFoundError(const std::string& fileName)
    : EDLLError("Library could not be located" + (fileName.empty() ? "" : ": " + fileName), fileName) {}

EDLLNotOpenError::EDLLNotOpenError(const std::string& fileName) : EDLLError("Library is not open", fileName) {}

TDynamicLibrary::TDynamicLibrary(std::string fileName, bool createOpened) : fFileName(std::move(fileName)) {
  if (createOpened) Open();
}

TDynamicLibrary::~TDynamicLibrary() { Close(); }

void TDynamicLibrary::SetFileName(const std::string& value) {
  Close();
  fFileName = value;
}

void TDynamicLibrary::Open() {
  if (GetIsOpen()) return;
  if (fFileName.empty()) throw EFileNotFoundError(fFileName);
  dlerror();  // clear an earlier failure so the text below is this one's
  // Resolve every symbol now: a library with an unresolved symbol must fail
  // here, not halfway through a run.
  void* handle = dlopen(fFileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* text = dlerror();
    const std::string reason = text != nullptr ? text : "";
    if (LibraryIsMissing(fFileName, reason)) throw EFileNotFoundError(fFileName);
    throw EInitError(reason, fFileName);
  }
  hLibModule = handle;
}

void TDynamicLibrary::OpenFile(const std::string& fileName) {
  SetFileName(fileName);
  Open();
}

void* TDynamicLibrary::FindProcedure(const std::string& procName) const {
  if (!GetIsOpen()) throw EDLLNotOpenError(fFileName);
  dlerror();
  return dlsym(hLibModule, procName.c_str());
}

void TDynamicLibrary::Close() {
  if (!GetIsOpen()) return;
  dlclose(hLibModule);
  hLibModule = nullptr;
}

}  // namespace orvex
