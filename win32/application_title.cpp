#include "win32/application_title.h"

#include <windows.h>

#include "win32/wide_text.h"
#include "window/application_title.h"

namespace rumbalis::win32 {
namespace {

// The full path of this program's file.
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

}  // namespace

std::wstring ApplicationTitle() {
  return Widen(window::ApplicationTitle(Narrow(ProgramPath())));
}

}  // namespace rumbalis::win32
