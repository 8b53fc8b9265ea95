// A route file read in chunks through one fixed buffer. The first bytes can be looked at
// before they are read (to tell the file's kind), and every byte read can be copied to
// another descriptor, so that standard input is read once and kept for a second pass.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rumbalis::cli {

class ByteInput {
 public:
  explicit ByteInput(int fd, int copy_fd = -1);
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  // The first bytes, up to the first one that is not a blank or a line end (or as many as
  // fill the buffer); Next gives them again. Only before the first Next.
  std::string_view Start();
  // The next chunk, valid until the next call; empty at the end of the input. Raises
  // InputError when the input cannot be read or copied.
  std::string_view Next();

 private:
  std::size_t ReadInto(std::size_t at);

  int fd_;
  int copy_fd_;
  std::vector<char> buffer_;
  std::size_t started_ = 0;  // bytes that Start looked at and Next has not given yet
};

}  // namespace rumbalis::cli
