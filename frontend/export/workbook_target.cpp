/*
 * Manages the temporary file a workbook is written into beside its target. The constructor clears
 * earlier temporaries in the folder and creates and locks a new one. Commit syncs it, gives it the
 * target's permissions and renames it over the target. The destructor removes the temporary unless
 * Commit finished.
 */
#include "workbook_target.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "file_replace.h"
#include "graph_workbook.h"

namespace orvex::frontend {

namespace {

// Raises with the system's text for `error`, e.g. the one for EACCES.
[[noreturn]] void Fail(const std::filesystem::path& target, int error) {
  throw EWorkbookExportError("Cannot write the workbook " + target.string() + ": " + std::strerror(error));
}

// Keeps all permission bits of an existing regular file. Otherwise it uses 0666 less the umask, so
// umask 022 gives 0644. The umask can only be read by setting it, so it is restored at once.
mode_t TargetMode(const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

TWorkbookTarget::TWorkbookTarget(std::filesystem::path target) : target_(std::move(target)) {
  // A bare file name puts the temporary in the current folder.
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
  RemoveStaleTemporaries(folder);
  std::string name = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  // mkstemp fills in the XXXXXX of `name` in place and creates the file.
  lock_ = ::mkstemp(name.data());
  if (lock_ < 0) Fail(target_, errno);
  ::flock(lock_, LOCK_EX | LOCK_NB);
  temporary_ = name;
}

TWorkbookTarget::~TWorkbookTarget() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  if (lock_ >= 0) ::close(lock_);
}

void TWorkbookTarget::Commit() {
  // On disk before it replaces anything, so a crash never leaves an empty workbook.
  const int fd = ::open(temporary_.c_str(), O_RDONLY);
  if (fd < 0) Fail(target_, errno);
  const bool synced = ::fsync(fd) == 0;
  // errno is saved because close may change it.
  const int syncError = errno;
  ::close(fd);
  if (!synced) Fail(target_, syncError);
  if (::chmod(temporary_.c_str(), TargetMode(target_)) != 0) Fail(target_, errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(target_, errno);
  // Clearing temporary_ stops the destructor from unlinking the file now at the target.
  temporary_.clear();
}

}  // namespace orvex::frontend
