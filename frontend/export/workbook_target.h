// The file a workbook is written to before it takes the target's place: an
// empty temporary file beside the target (same folder, so the rename is
// atomic), removed again unless Commit() renamed it over the target. It has
// the short name of every temporary of ours (file_replace.h), held locked
// while the workbook is written, so that a killed export's file is cleared
// by the next write in the folder and a long target name still fits.
#pragma once

#include <filesystem>
#include <string>

namespace orvex::frontend {

class TWorkbookTarget {
 public:
  // Raises EWorkbookExportError when no file can be made beside `target`.
  explicit TWorkbookTarget(std::filesystem::path target);
  ~TWorkbookTarget();
  TWorkbookTarget(const TWorkbookTarget&) = delete;
  TWorkbookTarget& operator=(const TWorkbookTarget&) = delete;

  const std::string& TemporaryPath() const { return temporary_; }
  // Gives the written file the target's permissions (those of the file it
  // replaces, else a new file's) and renames it over the target; raises
  // EWorkbookExportError when it cannot.
  void Commit();

 private:
  std::filesystem::path target_;
  std::string temporary_;
  int lock_ = -1;  // open on the temporary, holding its lock
};

}  // namespace orvex::frontend
