#include "cli/platform/file_io.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "cli/platform/windows/console_output.h"
#include "unicode/utf16.h"

namespace rumbalis::cli::platform {

using unicode::Utf16ToUtf8;
using unicode::Utf8ToUtf16;
namespace {

// The C runtime moves at most INT_MAX bytes in one call.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

unsigned Transfer(std::size_t size) {
  return static_cast<unsigned>(std::min(size, kLargestTransfer));
}

std::wstring WideName(const std::string& utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Utf8Name(const wchar_t* wide) {
  const std::wstring name(wide);
  return Utf16ToUtf8(std::u16string(name.begin(), name.end()));
}

// Whether Windows says that the pipe is being closed (ERROR_NO_DATA), that no process is on
// its other end (ERROR_PIPE_NOT_CONNECTED, as wine does) or that it has ended
// (ERROR_BROKEN_PIPE), the reader has gone.
bool IsClosedPipe(unsigned long error) {
  return error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED || error == ERROR_BROKEN_PIPE;
}

}  // namespace

std::ptrdiff_t ReadSome(int fd, char* data, std::size_t size) {
  return _read(fd, data, Transfer(size));
}

// Straight to Windows rather than through the C runtime's _write, whose record of the Windows
// error (_doserrno) came back empty under wine when a long list was written: a closed pipe
// must be told apart from other failures, as EPIPE, as on POSIX systems. A console takes the
// bytes as text.
std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size) {
  if (ConsoleOutput* console = StandardConsole(fd)) return console->Write(data, size);
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  DWORD written = 0;
  if (WriteFile(handle, data, Transfer(size), &written, nullptr)) return written;
  const DWORD error = GetLastError();
  if (IsClosedPipe(error)) {
    errno = EPIPE;
  } else if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
    errno = ENOSPC;
  } else {
    errno = EIO;
  }
  return -1;
}

// Windows refuses to open a folder with "access denied": it is named for what it is, as on
// POSIX systems.
int OpenToRead(const std::string& path) {
  const std::wstring name = WideName(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    errno = EISDIR;
    return -1;
  }
  return _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// Deleted by Windows when its last handle closes (_O_TEMPORARY), however the program ends.
int OpenSpoolFile(std::string& where) {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) {
    where = "the temporary folder";
    errno = ENOENT;
    return -1;
  }
  std::wstring name = std::wstring(folder, length) + L"rumbalis-route-XXXXXX";
  where = Utf8Name(name.c_str());
  if (_wmktemp(name.data()) == nullptr) return -1;
  where = Utf8Name(name.c_str());
  return _wopen(
      name.c_str(),
      _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_NOINHERIT | _O_TEMPORARY | _O_SHORT_LIVED,
      _S_IREAD | _S_IWRITE);
}

bool MoveTo(int fd, std::int64_t position) {
  return _lseeki64(fd, position, SEEK_SET) >= 0;
}

std::int64_t RegularFileSize(int fd) {
  struct _stati64 status {};
  if (_fstati64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
  return status.st_size;
}

void Close(int fd) {
  _close(fd);
}

}  // namespace rumbalis::cli::platform
