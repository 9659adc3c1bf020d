// TDynamicLibrary: loads a shared library by path, finds its exports and
// unloads it again. The engine is loaded afresh for every run through this
// class, so every run starts from the engine's initial state.
#pragma once

#include <stdexcept>
#include <string>

namespace orvex {

// Every failure of the loader. `FileName()` is the library's path.
class EDLLError : public std::runtime_error {
 public:
  EDLLError(const std::string& message, std::string fileName)
      : std::runtime_error(message), fileName_(std::move(fileName)) {}
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// The file exists but cannot be loaded: not a library, a missing dependency,
// an unresolved symbol or a failing initialiser. The loader's own reason is
// appended to the message.
class EInitError : public EDLLError {
 public:
  EInitError(const std::string& reason, const std::string& fileName);
};

// There is no library under that name.
class EFileNotFoundError : public EDLLError {
 public:
  explicit EFileNotFoundError(const std::string& fileName);
};

// An export was looked up while no library is loaded.
class EDLLNotOpenError : public EDLLError {
 public:
  explicit EDLLNotOpenError(const std::string& fileName);
};

class TDynamicLibrary {
 public:
  // An unopened loader without file name.
  TDynamicLibrary() = default;
  // Sets the file name and opens the library at once when `createOpened`.
  explicit TDynamicLibrary(std::string fileName, bool createOpened = false);
  ~TDynamicLibrary();
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  const std::string& GetFileName() const { return fFileName; }
  // Closes the library if it is open, then keeps the new name.
  void SetFileName(const std::string& value);

  // Loads the library unless it is open already. Raises EFileNotFoundError
  // when there is no such file and EInitError when the file cannot be loaded;
  // the loader stays closed in both cases.
  void Open();
  void OpenFile(const std::string& fileName);
  bool GetIsOpen() const { return hLibModule != nullptr; }

  // The address of the named export, or nullptr when the library has none.
  // Raises EDLLNotOpenError while the library is closed.
  void* FindProcedure(const std::string& procName) const;

  // Unloads the library if it is open.
  void Close();

 private:
  std::string fFileName;
  void* hLibModule = nullptr;
};

}  // namespace orvex
