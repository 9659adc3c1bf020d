#include "file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace orvex::frontend {

namespace {

// A temporary younger than this may belong to a writer that has made it and
// not yet locked it.
constexpr std::time_t kStaleAfterSeconds = 2;

[[noreturn]] void Fail(const std::filesystem::path& target, const std::string& reason) {
  throw EFileWriteError("Cannot write the file " + target.string() + ": " + reason);
}

[[noreturn]] void Fail(const std::filesystem::path& target, int error) { Fail(target, std::strerror(error)); }

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The file to replace: the target, or the file a symbolic link points to
// (rename would replace the link itself and leave that file as it was).
// Refuses a target that exists and is no regular file.
std::filesystem::path FileToReplace(const std::filesystem::path& target) {
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) != 0) return target;
  std::filesystem::path file = target;
  if (S_ISLNK(existing.st_mode)) {
    std::error_code ec;
    file = std::filesystem::weakly_canonical(target, ec);
    if (ec) Fail(target, ec.message());
    if (::stat(file.c_str(), &existing) != 0) return file;
  }
  if (S_ISDIR(existing.st_mode)) Fail(target, "it is a folder");
  if (!S_ISREG(existing.st_mode)) Fail(target, "it is a device, a named pipe or a socket, not a regular file");
  return file;
}

// The permissions the file should end with: those of the file it replaces,
// else what a newly created file would get.
mode_t TargetMode(const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    std::string name = (FolderOf(target) / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) Fail(target, errno);
    path_ = name;
    // Held until the descriptor closes: it tells a later cleaner the file is in use.
    ::flock(fd_, LOCK_EX | LOCK_NB);
  }
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the descriptor; returns 0 or the error.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }
  void Keep() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
};

// Removes one temporary when it is a regular file, old enough and unlocked.
void RemoveIfStale(int folder, const char* name, std::time_t now) {
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime >= kStaleAfterSeconds &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlinkat(folder, name, 0);
  }
  ::close(fd);
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || name.size() != kTemporaryPrefix.size() + 6) return false;
  for (char c : name.substr(kTemporaryPrefix.size())) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alphanumeric) return false;
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryFileName(entry->d_name)) RemoveIfStale(::dirfd(dir), entry->d_name, now);
  }
  ::closedir(dir);
}

void ReplaceFileContents(const std::filesystem::path& named, std::string_view text) {
  const std::filesystem::path target = FileToReplace(named);
  RemoveStaleTemporaries(FolderOf(target));
  TemporaryFile temporary(target);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(temporary.fd(), text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(target, errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fchmod(temporary.fd(), TargetMode(target)) != 0) Fail(target, errno);
  if (::fsync(temporary.fd()) != 0) Fail(target, errno);
  // Renamed while still open and locked, so that no cleaner takes it first.
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) Fail(target, errno);
  temporary.Keep();
  if (const int error = temporary.Close(); error != 0) Fail(target, error);
}

}  // namespace orvex::frontend
