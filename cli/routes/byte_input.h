// A route file read in chunks through one fixed buffer. Its first line can be looked at
// before it is read (to tell the file's kind), and what that line is depends only on the
// bytes, never on how a pipe splits them.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "cli/routes/chunk_input.h"
#include "cli/routes/text_form.h"
#include "cli/spooled_bytes.h"

namespace rumbalis::cli {

// The start of a route file, as far as its kind shows in it.
struct RouteHead {
  TextStart Start;  // the file's form and its byte order mark
  // The first line that is not blank, from its first character that is not a blank up to
  // its line feed (without it) or to kLongestHead bytes, in the file's form; empty when the
  // file holds nothing else than blanks.
  std::string_view Line;
  bool Empty = true;  // the file holds no byte at all
};

class ByteInput : public ChunkInput {
 public:
  // The most of a first line that the head holds.
  static constexpr std::size_t kLongestHead = 1 << 12;

  explicit ByteInput(int fd);
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  // Reads as far as the head, however long the blanks before it: its line is valid until
  // the first Next, which gives every byte again, from the file's first. Only once, before
  // the first Next.
  RouteHead Start();
  std::string_view Next() override;

  // The file being read, for a reader that needs to move about in it (a zip archive).
  int Descriptor() const { return fd_; }

 private:
  // Reads more into the buffer after the bytes it holds; false at the end of the input.
  bool ReadMore();
  // Makes room in the buffer by moving its first `count` bytes (blanks) to blanks_.
  void SetAside(std::size_t count);
  std::size_t ReadInto(std::size_t at);

  int fd_;
  std::vector<char> buffer_;
  std::size_t held_ = 0;  // bytes that Start read and Next has not given yet
  // Blanks ahead of the head that did not fit in the buffer, given first.
  std::unique_ptr<SpooledBytes> blanks_;
};

}  // namespace rumbalis::cli
