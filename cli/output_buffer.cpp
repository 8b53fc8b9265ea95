#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/write_all.h"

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
  WriteOut({data_.get(), pending});
}

void OutputBuffer::WriteOut(std::string_view text) {
  const int error = WriteAll(fd_, text);
  if (error == EPIPE) EndForClosedPipe();
  if (error != 0) {
    throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
  }
}

// Nothing is allocated here, so that even the message that memory ran out gets written.
void WriteMessage(int fd, std::string_view text) {
  if (WriteAll(fd, text) == EPIPE) EndForClosedPipe();
}

}  // namespace rumbalis::cli
