#include "cli/platform/program_arguments.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "unicode/utf16.h"

namespace rumbalis::cli::platform {

using unicode::Utf16ToUtf8;

// main's own arguments are in the ANSI code page, where "日本" is "??": the UTF-16 command
// line is split again by Windows' rules. Should that fail (no memory), main's are used.
ProgramArguments::ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) {
    pointers_.assign(argv + 1, argv + argc);
    return;
  }
  for (int i = 1; i < count; ++i) {
    const std::wstring word(words[i]);
    converted_.push_back(Utf16ToUtf8(std::u16string(word.begin(), word.end())));
  }
  LocalFree(words);
  for (const std::string& text : converted_) pointers_.push_back(text.c_str());
}

}  // namespace rumbalis::cli::platform
