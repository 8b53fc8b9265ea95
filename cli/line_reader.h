// Reads a route line by line from its chunks (ByteInput), so that input of any length takes
// memory bounded by its longest line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/routes/byte_input.h"

namespace rumbalis::cli {

class LineReader {
 public:
  explicit LineReader(ByteInput& input) : input_(input) {}

  // The next line without its end (a line feed, or a carriage return and a line feed); the
  // last line needs no end. Valid until the next call. False at the end of the input.
  bool Next(std::string_view& line);
  // The number of the line that Next returned last, from 1.
  std::uint64_t LineNumber() const { return line_number_; }

 private:
  ByteInput& input_;
  std::string_view chunk_;  // what is left of the chunk read last
  std::string long_line_;   // a line that runs past the end of a chunk
  std::uint64_t line_number_ = 0;
};

}  // namespace rumbalis::cli
