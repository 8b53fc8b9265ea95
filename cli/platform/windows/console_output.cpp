#include "cli/platform/windows/console_output.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

namespace rumbalis::cli::platform {
namespace {

// Older consoles refuse a single write much beyond 64 KB.
constexpr std::size_t kLargestWrite = 8192;  // UTF-16 units

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

bool ConsoleOutput::IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

std::ptrdiff_t ConsoleOutput::Write(const char* data, std::size_t size) {
  bool shown = false;
  try {
    shown = Show(text_.Convert({data, size}));
  } catch (const std::bad_alloc&) {
    // No memory to convert them (the message that memory ran out, say): the bytes go as they
    // are, which shows ASCII right.
    const std::string kept = text_.TakeKept();
    shown = ShowBytes(kept) && ShowBytes({data, size});
  }
  if (!shown) {
    errno = EIO;
    return -1;
  }
  return static_cast<std::ptrdiff_t>(size);
}

void ConsoleOutput::Finish() {
  Show(text_.Finish());
}

bool ConsoleOutput::Show(std::u16string_view text) {
  while (!text.empty()) {
    std::size_t count = std::min(text.size(), kLargestWrite);
    if (count < text.size() && IsHighSurrogate(text[count - 1])) --count;  // a pair stays whole
    DWORD written = 0;
    if (!WriteConsoleW(console_, text.data(), static_cast<DWORD>(count), &written, nullptr) ||
        written == 0) {
      return false;
    }
    text.remove_prefix(std::min<std::size_t>(written, text.size()));
  }
  return true;
}

bool ConsoleOutput::ShowBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(console_, bytes.data(),
                   static_cast<DWORD>(std::min(bytes.size(), kLargestWrite)), &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(std::min<std::size_t>(written, bytes.size()));
  }
  return true;
}

}  // namespace rumbalis::cli::platform
