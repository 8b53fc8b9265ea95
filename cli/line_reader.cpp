/*
 * Splits chunked input into lines: a line that lies whole inside a chunk is handed out as a view
 * into it, and one that crosses a chunk's end is put together in long_line_.
 */
#include "cli/line_reader.h"

#include <cstring>

namespace rumbalis::cli {
namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

bool LineReader::Next(std::string_view& line) {
  long_line_.clear();
  for (;;) {
    const void* found = chunk_.empty() ? nullptr : std::memchr(chunk_.data(), '\n', chunk_.size());
    if (found) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - chunk_.data());
      const std::string_view piece = chunk_.substr(0, length);
      chunk_.remove_prefix(length + 1);
      ++line_number_;
      if (long_line_.empty()) {
        line = WithoutCarriageReturn(piece);
      } else {
        long_line_.append(piece);
        line = WithoutCarriageReturn(long_line_);
      }
      return true;
    }
    // Copied before input_.Next() reuses the buffer that chunk_ points into.
    long_line_.append(chunk_);
    chunk_ = input_.Next();
    if (chunk_.empty()) {
      // Input that ends with a line feed leaves nothing here, so no empty last line is reported.
      if (long_line_.empty()) return false;
      ++line_number_;
      line = WithoutCarriageReturn(long_line_);
      return true;
    }
  }
}

}  // namespace rumbalis::cli
