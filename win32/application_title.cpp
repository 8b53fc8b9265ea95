#include "win32/application_title.h"

#include <windows.h>

#include <algorithm>

namespace rumbalis::win32 {

std::wstring ApplicationTitle(std::wstring_view program_path) {
  constexpr std::size_t kMaxTitleLength = 255;
  const std::size_t folder_end = program_path.find_last_of(L'\\');
  std::wstring title(folder_end == std::wstring_view::npos ? program_path
                                                           : program_path.substr(folder_end + 1));
  title.resize(std::min(title.find(L'.'), title.size()));
  if (title.size() > 1) CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  if (title.size() > kMaxTitleLength) {
    // Never half a character: a high surrogate goes with the low one that was cut.
    const bool cuts_pair = IS_HIGH_SURROGATE(title[kMaxTitleLength - 1]);
    title.resize(kMaxTitleLength - (cuts_pair ? 1 : 0));
  }
  return title;
}

std::wstring ProgramPath() {
  // A path may be longer than MAX_PATH: the buffer grows until the whole path fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace rumbalis::win32
