#include "cli/platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace rumbalis::cli::platform {

std::ptrdiff_t ReadSome(int fd, char* data, std::size_t size) {
  return ::read(fd, data, size);
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

// A folder opens for reading like a file and fails only at the first read, where the
// message could no longer name it: it is refused here.
int OpenToRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

// Removed from its folder at once, so that it disappears with the program.
int OpenSpoolFile(std::string& where) {
  const char* folder = std::getenv("TMPDIR");
  where = std::string(folder && *folder ? folder : "/tmp") + "/rumbalis-route-XXXXXX";
  const int fd = ::mkstemp(where.data());
  if (fd >= 0) ::unlink(where.c_str());
  return fd;
}

bool MoveTo(int fd, std::int64_t position) {
  return ::lseek(fd, static_cast<off_t>(position), SEEK_SET) >= 0;
}

std::int64_t RegularFileSize(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return status.st_size;
}

void Close(int fd) {
  ::close(fd);
}

}  // namespace rumbalis::cli::platform
