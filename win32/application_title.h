// The application title, which the error box and the taskbar entry bear: made from the name of
// the program file.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::win32 {

// The file name after the last '\', cut before its first '.', every character after the first
// in lower case, at most 255 characters: "C:\Prog\TRAMOS.EXE" gives "Tramos".
std::wstring ApplicationTitle(std::wstring_view program_path);

// The full path of this program's file.
std::wstring ProgramPath();

}  // namespace rumbalis::win32
