#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/write_all.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void KeepCopy(int fd, std::string_view bytes) {
  if (const int error = WriteAll(fd, bytes)) {
    throw InputError(std::string("cannot keep a copy: ") + std::strerror(error));
  }
}

}  // namespace

LineReader::LineReader(int fd, int copy_fd) : fd_(fd), copy_fd_(copy_fd), buffer_(kBufferSize) {}

bool LineReader::Next(std::string_view& line) {
  long_line_.clear();
  for (;;) {
    const char* begin = buffer_.data() + begin_;
    const void* found = std::memchr(begin, '\n', end_ - begin_);
    if (found) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
      begin_ += length + 1;
      ++line_number_;
      if (long_line_.empty()) {
        line = WithoutCarriageReturn({begin, length});
      } else {
        long_line_.append(begin, length);
        line = WithoutCarriageReturn(long_line_);
      }
      return true;
    }
    long_line_.append(begin, end_ - begin_);
    begin_ = end_ = 0;
    if (!Fill()) {
      if (long_line_.empty()) return false;
      ++line_number_;
      line = WithoutCarriageReturn(long_line_);
      return true;
    }
  }
}

bool LineReader::Fill() {
  while (!at_end_) {
    const std::ptrdiff_t n = platform::ReadSome(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw InputError(std::string("cannot read the route: ") + std::strerror(errno));
    if (n == 0) {
      at_end_ = true;
      break;
    }
    if (copy_fd_ >= 0) KeepCopy(copy_fd_, {buffer_.data(), static_cast<std::size_t>(n)});
    end_ = static_cast<std::size_t>(n);
    return true;
  }
  return false;
}

}  // namespace rumbalis::cli
