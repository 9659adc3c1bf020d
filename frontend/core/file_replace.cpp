#include "file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace orvex::frontend {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& target, int error) {
  throw EFileWriteError("Cannot write the file " + target.string() + ": " + std::strerror(error));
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
    std::string pattern = target.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) Fail(target, errno);
    path_ = name.data();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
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

}  // namespace

void ReplaceFileContents(const std::filesystem::path& target, std::string_view text) {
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
  if (const int error = temporary.Close(); error != 0) Fail(target, error);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) Fail(target, errno);
  temporary.Keep();
}

}  // namespace orvex::frontend
