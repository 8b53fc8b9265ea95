/*
 * Collects text to be written out later, in memory first. Once text_ reaches the limit, Spill
 * moves it to the temporary file, which is opened on first need; the file therefore holds the
 * older text and text_ the newest. WriteTo copies them out in that order.
 */
#include "cli/formats/deferred_text.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/write_all.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kMostInMemory = 1 << 20;

[[noreturn]] void RaiseOutputError(const std::string& what, int error) {
  throw OutputError(what + ": " + std::strerror(error));
}

}  // namespace

DeferredText::~DeferredText() {
  if (spool_ >= 0) platform::Close(spool_);
}

void DeferredText::Append(std::string_view text) {
  text_.append(text);
  if (text_.size() >= kMostInMemory) Spill();
}

void DeferredText::Spill() {
  if (spool_ < 0) {
    std::string name;
    spool_ = platform::OpenSpoolFile(name);
    if (spool_ < 0) RaiseOutputError("cannot make a temporary file in " + name, errno);
  }
  if (const int error = WriteAll(spool_, text_)) {
    RaiseOutputError("cannot write a temporary file", error);
  }
  text_.clear();
}

void DeferredText::WriteTo(OutputBuffer& out) {
  if (spool_ >= 0) {
    // Spilling left the file position after the last text written; reading has to start from the
    // beginning.
    if (!platform::MoveTo(spool_, 0)) RaiseOutputError("cannot read a temporary file", errno);
    std::vector<char> buffer(1 << 16);
    for (;;) {
      const std::ptrdiff_t n = platform::ReadSome(spool_, buffer.data(), buffer.size());
      // A signal may interrupt a read before it gets data; it is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) RaiseOutputError("cannot read a temporary file", errno);
      if (n == 0) break;
      out.Append({buffer.data(), static_cast<std::size_t>(n)});
    }
  }
  out.Append(text_);
  text_.clear();
}

}  // namespace rumbalis::cli
