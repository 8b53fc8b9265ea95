// A route file's bytes as RapidJSON's reader takes them (its input stream: Peek, Take, Tell),
// from the chunks of a ByteInput, counting lines as they go.
//
// Each number is taken here whole and handed to the reader as the stand-in "0", its text kept
// (NumberText): RapidJSON 1.1 converts every number as it reads it, even when asked for its
// text, and refuses one beyond the double range ("1e400"), where a route keeps any number as
// the file writes it. So the stream follows the strings (a digit in a string is no number) and
// checks a number's form itself. A UTF-8 byte order mark at the start is skipped; a NUL byte,
// which the reader would take for the end, is handed over as another control character, which
// it refuses wherever it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

// What RFC 8142 puts before each text of a GeoJSON sequence.
inline constexpr char kJsonRecordSeparator = '\x1E';

class JsonStream {
 public:
  using Ch = char;

  explicit JsonStream(ByteInput& input);
  JsonStream(const JsonStream&) = delete;
  JsonStream& operator=(const JsonStream&) = delete;

  // The reader's input: the current character ('\0' at the end of the input), taking it, and
  // its offset in the file.
  char Peek() const { return *current_; }
  char Take() {
    if (current_ == end_) return '\0';
    const char c = *current_++;
    if (current_ == end_) Refill();
    if (in_string_) {
      FollowString(c);
    } else if (c == '"') {
      in_string_ = true;
    } else {
      if (c == '\n') StartLine();
      if (IsNumberStart(*current_)) TakeNumber();
    }
    return c;
  }
  std::size_t Tell() const { return chunk_offset_ + static_cast<std::size_t>(current_ - data_); }
  // The output half of the concept, for parsing in place, which is not used.
  char* PutBegin() { return nullptr; }
  void Put(char) {}
  void Flush() {}
  std::size_t PutEnd(char*) { return 0; }

  // The text of the number taken last, as written.
  std::string_view NumberText() const { return number_; }
  // Where the character taken last is (column 0 after a line end).
  FilePosition Position() const { return {line_, Tell() - line_start_}; }
  // Where the character at `offset` is, when it is on the current line; else the current one's
  // place.
  FilePosition PositionAt(std::size_t offset) const;
  // Where the next character is.
  FilePosition NextPosition() const { return PositionAt(Tell()); }

  // Between the texts of a sequence: takes blanks (space, tab, carriage return, line feed) and
  // says whether a line feed was among them.
  bool SkipBlanks();
  bool AtEnd() const { return current_ == end_; }

 private:
  static bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-'; }
  void FollowString(char c) {
    if (escaped_) {
      escaped_ = false;
    } else if (c == '\\') {
      escaped_ = true;
    } else if (c == '"') {
      in_string_ = false;
    }
  }
  void StartLine() {
    ++line_;
    line_start_ = Tell();
  }
  void Refill();
  void SkipByteOrderMark();
  void TakeNumber();

  ByteInput& input_;
  // The current chunk, a spare byte before it (for a number's stand-in) and a NUL after it.
  std::vector<char> buffer_;
  char* data_ = nullptr;
  char* end_ = nullptr;
  char* current_ = nullptr;
  std::size_t chunk_offset_ = 0;  // of data_ in the file
  bool ended_ = false;            // the input has given its last chunk
  std::uint64_t line_ = 1;
  std::size_t line_start_ = 0;  // the offset of the current line's first character
  bool in_string_ = false;
  bool escaped_ = false;
  std::string number_;
};

}  // namespace rumbalis::cli
