// Reads a file descriptor line by line through one fixed buffer, so that input of any length
// takes memory bounded by its longest line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rumbalis::cli {

class LineReader {
 public:
  // With a `copy_fd`, every byte read is also written there: standard input is read once and
  // kept for a second pass.
  explicit LineReader(int fd, int copy_fd = -1);

  // The next line without its end (a line feed, or a carriage return and a line feed); the
  // last line needs no end. Valid until the next call. False at the end of the input.
  bool Next(std::string_view& line);
  // The number of the line that Next returned last, from 1.
  std::uint64_t LineNumber() const { return line_number_; }

 private:
  bool Fill();

  int fd_;
  int copy_fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  std::string long_line_;  // a line that runs past the end of the buffer
  std::uint64_t line_number_ = 0;
};

}  // namespace rumbalis::cli
