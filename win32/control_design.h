// The window and its controls as the layout file describes them. The table itself,
// unit7_layout.h, is made from the layout file (window/unit7.ui) when the program is built, by
// window/generate_layout.py: places, captions, access keys and keyboard order exist once.
#pragma once

namespace rumbalis::win32 {

enum class ControlKind { Label, PushButton, EditField, GroupBox, CodeList };

enum class FontStyle { Plain, Underlined, Bold, BoldUnderlined };

// Pixels at 96 pixels per inch.
struct DesignRect {
  int left;
  int top;
  int width;
  int height;
};

struct DesignSize {
  int width;
  int height;
};

struct FormDesign {
  const char* name;
  const wchar_t* caption;
  DesignRect place;  // on the screen, and the size of the client area
  DesignSize outer;  // the size with the frame and the title bar
  const wchar_t* font_family;
  int font_pixels;       // the window font's character height
  int bold_font_pixels;  // the bold controls' character height
};

struct ControlDesign {
  const char* name;  // the layout's, as the shared window names its controls (ASCII)
  ControlKind kind;
  const char* parent;   // empty for the window itself
  DesignRect place;     // in the parent's client area
  const wchar_t* text;  // a button's caption marks its access key with '&'
  FontStyle font;
  bool tab_stop;
  wchar_t access_key;  // lower case; 0 for none
};

}  // namespace rumbalis::win32
