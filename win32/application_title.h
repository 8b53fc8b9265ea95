// The application title, which the error box and the taskbar entry bear: the shared window's
// rule (window/application_title.h) applied to the name of this program's file.
#pragma once

#include <string>

namespace rumbalis::win32 {

std::wstring ApplicationTitle();

}  // namespace rumbalis::win32
