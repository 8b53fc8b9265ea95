// What Windows' screen readers learn of a window of another program: what the system's
// accessibility layer (oleacc's AccessibleObjectFromWindow, on the window's client area) answers,
// and the window texts that they read themselves.
#pragma once

#include <windows.h>

#include <string>

namespace rumbalis::win32 {

// One line of tab-separated fields, in UTF-8: the accessible name ("(none)" where the layer gives
// none) and role number; the window's class and, for a button, its kind ("push button", "group
// box"...); the text it was made or set with, as the system keeps it (InternalGetWindowText, what
// a screen reader reads of a Scintilla editor); whether it is shown; and the sibling windows just
// before and after it in the z-order, each "shown:TEXT" or "hidden:TEXT" for a static text,
// "other" for any other window, or "none".
std::string ScreenReaderView(HWND window);

}  // namespace rumbalis::win32
