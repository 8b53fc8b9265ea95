// Standard output through one large buffer: a long run of marker lines goes out in a few big
// writes instead of one per line, and still streams (nothing waits for the end of the run).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace rumbalis::cli {

// Raised when the output cannot be written (a full disk, say). A reader that went away (a
// closed pipe) is not an error: the program then ends quietly, as a pipe's writer does.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OutputBuffer {
 public:
  explicit OutputBuffer(int fd, std::size_t capacity = 1 << 18);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer();  // flushes; errors at that point are dropped

  void Append(std::string_view text) {
    if (text.size() > capacity_ - used_) {
      Flush();
      if (text.size() > capacity_) return WriteAll(text);
    }
    text.copy(data_.data() + used_, text.size());
    used_ += text.size();
  }
  void Append(char c) {
    if (used_ == capacity_) Flush();
    data_[used_++] = c;
  }
  void Flush();

 private:
  void WriteAll(std::string_view text);

  int fd_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  std::vector<char> data_;
};

// Writes a whole message (to standard error, say) at once.
void WriteMessage(int fd, std::string_view text);

}  // namespace rumbalis::cli
