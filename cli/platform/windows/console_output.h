// Standard output or standard error that is a console. A console shows text, not bytes: the
// program's UTF-8 written as bytes would show in the console's code page ("Ca├▒ada" in code
// page 850), so it is converted to UTF-16 and written as the console's own text (WriteConsoleW),
// which shows any script whatever the code page. Files and pipes keep the bytes as they are.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

#include "cli/platform/utf8_stream.h"

namespace rumbalis::cli::platform {

class ConsoleOutput {
 public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

  // Whether `handle` is a console's (a file's or a pipe's is not).
  static bool IsConsole(HANDLE handle);

  // Takes all of the UTF-8 bytes and returns their count, or -1 with errno set. A character
  // that they cut short shows with the bytes of the next write that complete it.
  std::ptrdiff_t Write(const char* data, std::size_t size);
  // Shows what is left of a character cut short by the last write, as U+FFFD.
  void Finish();

 private:
  bool Show(std::u16string_view text);
  bool ShowBytes(std::string_view bytes);

  HANDLE console_;
  Utf8Stream text_;
};

// The console that standard output or standard error (`fd`) is, or null for any other
// descriptor and for a stream that is not a console (see standard_streams.cpp).
ConsoleOutput* StandardConsole(int fd);

}  // namespace rumbalis::cli::platform
