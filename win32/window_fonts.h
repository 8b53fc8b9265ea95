// The window's fonts at the screen's pixel density, and the scale of the layout that follows from
// them. At 96 pixels per inch the window font's characters are 11 pixels high and a line of it
// 13; on another screen the font is scaled by the ratio of the densities, and the places, sizes
// and the bold font by the ratio of the line height the font then has to 13.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "win32/control_design.h"

namespace rumbalis::win32 {

class WindowFonts {
 public:
  // Throws std::bad_alloc when the system cannot make them.
  explicit WindowFonts(const FormDesign& design);

  HFONT Font(FontStyle style) const;
  // A length of the layout, in pixels of this screen.
  int Scaled(int design_pixels) const;
  // The window font's size in points, as Scintilla takes it, times 100.
  int PointsTimes100() const { return points_times_100_; }
  // The window font's average character width, in pixels of this screen.
  int AverageCharacterWidth() const { return average_character_width_; }

 private:
  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

  FontHandle plain_;
  FontHandle underlined_;
  FontHandle bold_;
  FontHandle bold_underlined_;
  int line_height_ = 0;
  int points_times_100_ = 0;
  int average_character_width_ = 0;
};

}  // namespace rumbalis::win32
