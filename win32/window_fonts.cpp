#include "win32/window_fonts.h"

#include <new>

namespace rumbalis::win32 {
namespace {

// The pixel density and the line height of the window font for which the layout was made.
constexpr int kDesignPixelsPerInch = 96;
constexpr int kDesignLineHeight = 13;

HFONT MakeFont(const wchar_t* family, int character_height, bool bold, bool underlined) {
  // A negative height asks for the characters' height, without the font's leading.
  HFONT font =
      CreateFontW(-character_height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                  underlined ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
  if (font == nullptr) throw std::bad_alloc();
  return font;
}

TEXTMETRICW MetricsOf(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ before = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, before);
  ReleaseDC(nullptr, screen);
  return metrics;
}

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return density > 0 ? density : kDesignPixelsPerInch;
}

}  // namespace

WindowFonts::WindowFonts(const FormDesign& design) {
  const int density = ScreenPixelsPerInch();
  const int height = MulDiv(design.font_pixels, density, kDesignPixelsPerInch);
  plain_.reset(MakeFont(design.font_family, height, false, false));
  underlined_.reset(MakeFont(design.font_family, height, false, true));
  const TEXTMETRICW metrics = MetricsOf(plain_.get());
  line_height_ = metrics.tmHeight > 0 ? static_cast<int>(metrics.tmHeight) : kDesignLineHeight;
  average_character_width_ = static_cast<int>(metrics.tmAveCharWidth);
  bold_.reset(MakeFont(design.font_family, Scaled(design.bold_font_pixels), true, false));
  bold_underlined_.reset(MakeFont(design.font_family, Scaled(design.bold_font_pixels), true, true));
  points_times_100_ = MulDiv(height, 72 * 100, density);
}

HFONT WindowFonts::Font(FontStyle style) const {
  switch (style) {
    case FontStyle::Underlined:
      return underlined_.get();
    case FontStyle::Bold:
      return bold_.get();
    case FontStyle::BoldUnderlined:
      return bold_underlined_.get();
    case FontStyle::Plain:
      break;
  }
  return plain_.get();
}

int WindowFonts::Scaled(int design_pixels) const {
  // With a line height of 16, a length of 100 becomes 123.
  return MulDiv(design_pixels, line_height_, kDesignLineHeight);
}

}  // namespace rumbalis::win32
