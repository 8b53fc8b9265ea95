// The numbers of the program's resources (rumbalis.rc), for the resource compiler and the code.
#pragma once

#define RUMBALIS_APPLICATION_ICON 1  // eight sizes, 32-bit colour: the file's and the taskbar's
#define RUMBALIS_WINDOW_ICON 2       // 32 pixels, 256 colours: the main window's title bar

#ifndef RC_INVOKED
namespace rumbalis::win32 {
inline constexpr int kApplicationIcon = RUMBALIS_APPLICATION_ICON;
inline constexpr int kWindowIcon = RUMBALIS_WINDOW_ICON;
}  // namespace rumbalis::win32
#endif
