/*
 * Fills one 64 KiB buffer from a descriptor and hands out views into it, writing each block read
 * to copy_fd_ as well when there is one. Start may read ahead for a look; Next then gives out
 * those bytes without reading them again, so the copy gets them once.
 */
#include "cli/routes/byte_input.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/write_all.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

bool AllBlank(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

ByteInput::ByteInput(int fd, int copy_fd) : fd_(fd), copy_fd_(copy_fd), buffer_(kBufferSize) {}

std::string_view ByteInput::Start() {
  // Each read is appended at started_, so leading blanks pile up until another byte shows, the
  // input ends or the buffer is full.
  while (started_ < buffer_.size() && AllBlank({buffer_.data(), started_})) {
    const std::size_t read = ReadInto(started_);
    if (read == 0) break;
    started_ += read;
  }
  return {buffer_.data(), started_};
}

std::string_view ByteInput::Next() {
  if (started_ > 0) {
    const std::string_view start(buffer_.data(), started_);
    started_ = 0;
    return start;
  }
  // Reading at 0 overwrites the bytes of the view given before.
  return {buffer_.data(), ReadInto(0)};
}

std::size_t ByteInput::ReadInto(std::size_t at) {
  for (;;) {
    const std::ptrdiff_t n = platform::ReadSome(fd_, buffer_.data() + at, buffer_.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw InputError(std::string("cannot read the route: ") + std::strerror(errno));
    const std::string_view bytes(buffer_.data() + at, static_cast<std::size_t>(n));
    if (copy_fd_ >= 0) {
      if (const int error = WriteAll(copy_fd_, bytes)) {
        throw InputError(std::string("cannot keep a copy: ") + std::strerror(error));
      }
    }
    return bytes.size();
  }
}

}  // namespace rumbalis::cli
