// The application title, which the error box and the taskbar entry bear: made from the name of
// the program file, the same in every window.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::window {

// The most characters a title keeps.
inline constexpr std::size_t kMaxTitleCharacters = 255;

// From the program file's path (UTF-8): the name after the last '/' or '\', cut before its first
// '.', every character after the first in lower case, at most 255 characters (never part of
// one): "C:\Prog\TRAMOS.EXE" gives "Tramos", "my.seg.tool.exe" gives "my".
std::string ApplicationTitle(std::string_view program_path);

}  // namespace rumbalis::window
