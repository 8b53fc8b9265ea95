#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace rumbalis::cli {
namespace {

// The reader has gone: end the way a writer to a closed pipe normally ends, by SIGPIPE,
// whatever disposition we inherited, and without a message.
[[noreturn]] void EndForClosedPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}

}  // namespace

OutputBuffer::OutputBuffer(int fd, std::size_t capacity)
    : fd_(fd), capacity_(capacity), data_(new char[capacity]) {}

OutputBuffer::~OutputBuffer() {
  try {
    Flush();
  } catch (const OutputError&) {
  }
}

void OutputBuffer::Flush() {
  const std::size_t pending = used_;
  used_ = 0;
  WriteAll({data_.get(), pending});
}

void OutputBuffer::WriteAll(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) EndForClosedPipe();
      throw OutputError(std::string("cannot write the output: ") + std::strerror(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void WriteMessage(int fd, std::string_view text) {
  OutputBuffer out(fd, text.size());
  out.Append(text);
}

}  // namespace rumbalis::cli
