#include "cli/spooled_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/write_all.h"

namespace rumbalis::cli {
namespace {

// Reading back a file spilled with a small bound still takes chunks of a useful size.
constexpr std::size_t kLeastChunk = 1 << 12;

}  // namespace

SpooledBytes::~SpooledBytes() {
  if (file_ >= 0) platform::Close(file_);
}

void SpooledBytes::Append(std::string_view bytes) {
  if (memory_.size() + bytes.size() < most_in_memory_) {
    memory_.append(bytes);
    return;
  }
  // A long text goes straight to the file rather than through memory beyond the bound.
  Spill();
  if (bytes.size() >= most_in_memory_) return WriteToFile(bytes);
  memory_.append(bytes);
}

void SpooledBytes::Spill() {
  if (file_ < 0) {
    std::string name;
    file_ = platform::OpenSpoolFile(name);
    if (file_ < 0) Fail("cannot make a temporary file in " + name, errno);
  }
  WriteToFile(memory_);
  memory_.clear();
}

void SpooledBytes::WriteToFile(std::string_view bytes) {
  if (const int error = WriteAll(file_, bytes)) Fail("cannot write a temporary file", error);
}

std::string_view SpooledBytes::Next() {
  if (!reading_) return StartReading();
  if (file_ < 0) return {};  // the bytes in memory were the one chunk
  memory_.resize(std::max(most_in_memory_, kLeastChunk));
  for (;;) {
    const std::ptrdiff_t n = platform::ReadSome(file_, memory_.data(), memory_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read a temporary file", errno);
    return {memory_.data(), static_cast<std::size_t>(n)};
  }
}

std::string_view SpooledBytes::StartReading() {
  reading_ = true;
  if (file_ < 0) return memory_;
  Spill();
  if (!platform::MoveTo(file_, 0)) Fail("cannot read a temporary file", errno);
  return Next();
}

void SpooledBytes::Fail(const std::string& what, int error) const {
  const std::string message = what + ": " + std::strerror(error);
  if (failure_ == Failure::kInput) throw InputError(message);
  throw OutputError(message);
}

}  // namespace rumbalis::cli
