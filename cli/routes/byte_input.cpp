/*
 * Reads a descriptor through one buffer, first far enough to show the first line that is not
 * blank, then as chunks from the very first byte. Start leaves what it read at the buffer's front,
 * counted by held_, and moves blanks that outgrow the buffer to blanks_. Next gives blanks_ first,
 * then the held bytes, then fresh reads, which keeps the file's order.
 */
#include "cli/routes/byte_input.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

ByteInput::ByteInput(int fd) : fd_(fd), buffer_(kBufferSize) {}

RouteHead ByteInput::Start() {
  // A pipe may give one byte at a time: the form is judged on fewer than three bytes only when the
  // input ends there.
  while (held_ < 3 && ReadMore()) {
  }
  RouteHead head;
  head.Empty = held_ == 0;
  head.Start = TextStartOf({buffer_.data(), held_});
  const TextForm form = head.Start.Form;
  const std::size_t unit = UnitSize(form);
  const auto unit_at = [&](std::size_t at) {
    return AsciiUnit({buffer_.data() + at, held_ - at}, form);
  };

  // The blanks, however many: those that fill the buffer are set aside.
  std::size_t content = head.Start.MarkSize;
  for (;;) {
    while (content + unit <= held_ && IsBlank(unit_at(content))) content += unit;
    if (content + unit <= held_) break;
    // A full buffer must be emptied before ReadMore, which would otherwise ask for zero bytes and
    // take the answer for the end of the input.
    if (held_ == buffer_.size()) {
      SetAside(content);
      content = 0;
    }
    if (!ReadMore()) {
      content = held_;
      break;
    }
  }

  // Then the line, up to its end or the bound.
  std::size_t end = content;
  for (;;) {
    while (end + unit <= held_ && end - content < kLongestHead && unit_at(end) != '\n') {
      end += unit;
    }
    if (end + unit <= held_ || end - content >= kLongestHead) break;
    // The line is still under 4096 bytes here, so content lies past byte 61000 of the 65536, and
    // setting aside what precedes it makes ample room.
    if (held_ == buffer_.size()) {
      SetAside(content);
      end -= content;
      content = 0;
    }
    if (!ReadMore()) {
      end = held_;
      break;
    }
  }
  head.Line = {buffer_.data() + content, end - content};
  return head;
}

void ByteInput::SetAside(std::size_t count) {
  if (!blanks_) {
    blanks_ = std::make_unique<SpooledBytes>(buffer_.size(), SpooledBytes::Failure::kInput);
  }
  blanks_->Append({buffer_.data(), count});
  std::memmove(buffer_.data(), buffer_.data() + count, held_ - count);
  held_ -= count;
}

bool ByteInput::ReadMore() {
  const std::size_t read = ReadInto(held_);
  held_ += read;
  return read > 0;
}

std::string_view ByteInput::Next() {
  if (blanks_) {
    const std::string_view blanks = blanks_->Next();
    if (!blanks.empty()) return blanks;
    blanks_.reset();
  }
  if (held_ > 0) {
    // The view stays good although held_ is reset: these bytes are overwritten only by the
    // following call.
    const std::string_view start(buffer_.data(), held_);
    held_ = 0;
    return start;
  }
  return {buffer_.data(), ReadInto(0)};
}

std::size_t ByteInput::ReadInto(std::size_t at) {
  for (;;) {
    const std::ptrdiff_t n = platform::ReadSome(fd_, buffer_.data() + at, buffer_.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw InputError(std::string("cannot read the route: ") + std::strerror(errno));
    return static_cast<std::size_t>(n);
  }
}

}  // namespace rumbalis::cli
