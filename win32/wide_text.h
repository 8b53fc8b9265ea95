// The window's texts are UTF-16, as Windows' W calls take them; the calculation's are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace rumbalis::win32
