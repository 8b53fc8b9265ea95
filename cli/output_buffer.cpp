/*
 * Sends the buffered text to a descriptor and settles what a failed write means: a closed pipe
 * ends the program, any other error becomes an OutputError, which the destructor drops.
 */
#include "cli/output_buffer.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/closed_pipe.h"
#include "cli/write_all.h"

namespace rumbalis::cli {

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
  // Emptied before the write, so that when WriteOut throws, the destructor's flush does not send
  // the same bytes again.
  used_ = 0;
  WriteOut({data_.get(), pending});
}

void OutputBuffer::WriteOut(std::string_view text) {
  const int error = WriteAll(fd_, text);
  if (error == EPIPE) platform::EndForClosedPipe();
  if (error != 0) {
    throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
  }
}

// Nothing is allocated here, so that even the message that memory ran out gets written.
void WriteMessage(int fd, std::string_view text) {
  if (WriteAll(fd, text) == EPIPE) platform::EndForClosedPipe();
}

}  // namespace rumbalis::cli
