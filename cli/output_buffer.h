// Standard output through one buffer: a long run of marker lines goes out in writes of 32 KiB
// instead of one per line, and still streams (nothing waits for the end of the run). The buffer
// is small on purpose: it stays in the cache, and each page a short run touches for the first
// time costs more here than a write does.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace rumbalis::cli {

// Writing raises OutputError when the output cannot be written.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd, std::size_t capacity = 1 << 15);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer();  // flushes; errors at that point are dropped

  void Append(std::string_view text) {
    if (text.size() > capacity_ - used_) {
      Flush();
      if (text.size() > capacity_) return WriteOut(text);
    }
    text.copy(data_.get() + used_, text.size());
    used_ += text.size();
  }
  void Append(char c) {
    if (used_ == capacity_) Flush();
    data_[used_++] = c;
  }
  void Flush();

 private:
  void WriteOut(std::string_view text);

  int fd_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  std::unique_ptr<char[]> data_;  // not cleared: only what is written is ever read
};

// Writes a whole message (to standard error, say) at once; a failure other than a closed pipe
// is ignored, as there is nowhere left to report it.
void WriteMessage(int fd, std::string_view text);

}  // namespace rumbalis::cli
