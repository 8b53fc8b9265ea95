// A route file's bytes as the JSON library reads them: one character at a time, through an
// input iterator over its chunks (ByteInput), counting lines and columns as they go and
// keeping the latest run of number characters, so that a number's text is known as written
// ("-0" is not "0"), and where each value starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

class JsonCharacters {
 public:
  explicit JsonCharacters(ByteInput& input) : input_(input) {}

  bool AtEnd() {
    if (chunk_.empty()) chunk_ = input_.Next();
    return chunk_.empty();
  }
  char Current() { return chunk_.front(); }
  void Advance();

  // Where the character read last is.
  FilePosition Position() const { return {line_, column_}; }
  // The text of the number read last: the JSON reader has read one character past it unless
  // the input ended there.
  std::string_view NumberText() const { return run_ended_ ? ended_run_ : run_; }

 private:
  ByteInput& input_;
  std::string_view chunk_;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 0;
  char last_ = '\0';
  std::string run_;        // number characters read since the last other one
  std::string ended_run_;  // the run that the last other character ended
  bool run_ended_ = false;
};

// The standard input iterator over JsonCharacters that the JSON library's parser takes.
class JsonCharacterIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  JsonCharacterIterator() = default;  // the end
  explicit JsonCharacterIterator(JsonCharacters& characters) : characters_(&characters) {}

  char operator*() const { return characters_->Current(); }
  JsonCharacterIterator& operator++() {
    characters_->Advance();
    return *this;
  }
  // Only against the end, as the parser compares.
  bool operator==(const JsonCharacterIterator& other) const { return AtEnd() == other.AtEnd(); }
  bool operator!=(const JsonCharacterIterator& other) const { return !(*this == other); }

 private:
  bool AtEnd() const { return !characters_ || characters_->AtEnd(); }

  JsonCharacters* characters_ = nullptr;
};

}  // namespace rumbalis::cli
