/*
 * Copies the input chunk by chunk into a buffer of its own, so that characters can be replaced
 * before the JSON reader sees them. A number is gathered as soon as it becomes the current
 * character, which is why the constructor and Take both look for one.
 */
#include "cli/routes/json_stream.h"

#include <cstring>

#include "cli/formats/coordinate_text.h"

namespace rumbalis::cli {
namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

JsonStream::JsonStream(ByteInput& input) : input_(input), buffer_(2) {
  data_ = end_ = current_ = buffer_.data() + 1;
  Refill();
  SkipByteOrderMark();
  if (IsNumberStart(*current_)) TakeNumber();
}

FilePosition JsonStream::PositionAt(std::size_t offset) const {
  // Only the current line's start is known. With line_start_ at 20, offset 24 gives column 5,
  // while offset 12 gives the current character's place.
  const std::size_t at = offset >= line_start_ && offset <= Tell() ? offset : Tell();
  return {line_, at - line_start_ + 1};
}

bool JsonStream::SkipBlanks() {
  bool line_feed = false;
  for (;;) {
    const char c = Peek();
    if (c == '\n') {
      line_feed = true;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return line_feed;
    }
    Take();
  }
}

void JsonStream::Refill() {
  if (ended_) return;
  // The old chunk's length is added before the pointers move; Tell relies on it.
  chunk_offset_ += static_cast<std::size_t>(end_ - data_);
  const std::string_view chunk = input_.Next();
  ended_ = chunk.empty();
  if (buffer_.size() < chunk.size() + 2) buffer_.resize(chunk.size() + 2);
  data_ = current_ = buffer_.data() + 1;
  end_ = data_ + chunk.size();
  *end_ = '\0';
  if (chunk.empty()) return;
  std::memcpy(data_, chunk.data(), chunk.size());
  for (char* nul = data_; (nul = static_cast<char*>(std::memchr(nul, '\0', end_ - nul)));) {
    *nul = '\x01';
  }
}

// The mark may be split between chunks, hence the refill at each step. Moving line_start_ past it
// makes the first character after it column 1.
void JsonStream::SkipByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (*current_ != kMark[0]) return;
  for (const char expected : kMark) {
    if (*current_ != expected) {
      throw RouteFileError(NextPosition(), "malformed JSON: a byte order mark cut short");
    }
    if (++current_ == end_) Refill();
  }
  line_start_ = Tell();
}

// Reads the number that starts at the current character whole, however long, and puts the
// stand-in in place of its last character (or in the spare byte, when the number ended with
// the chunk before).
void JsonStream::TakeNumber() {
  const FilePosition start = NextPosition();
  number_.clear();
  for (;;) {
    const char* first = current_;
    while (IsNumberCharacter(*current_)) ++current_;
    number_.append(first, static_cast<std::size_t>(current_ - first));
    // A run that reaches the chunk's end may go on in the next: "12" and then "3.5," give "123.5".
    // The text is saved first because Refill overwrites the buffer.
    if (current_ != end_ || ended_) break;
    Refill();
  }
  if (!IsJsonNumberText(number_)) {
    throw RouteFileError(start, "malformed JSON: " + Quoted(number_) + " is not a number");
  }
  *--current_ = '0';
}

}  // namespace rumbalis::cli
