/*
 * Writes dots into one SVG path element, opened by the first dot and continued with relative
 * moves.
 */
#include "cli/formats/svg_dot_path.h"

#include "cli/formats/svg_number.h"

namespace rumbalis::cli {

void SvgDotPath::Add(PixelPoint at) {
  const std::int64_t x = Hundredths(at.X);
  const std::int64_t y = Hundredths(at.Y);
  text_.clear();
  if (!open_) {
    text_ = "<path class=\"markers\" d=\"M";
    AppendHundredths(text_, x);
    text_ += ' ';
    AppendHundredths(text_, y);
    open_ = true;
  } else {
    if (x == x_ && y == y_) return;
    text_ += 'm';
    // Subtracting already rounded positions keeps rounding errors from adding up: a step of 50 and
    // -5 hundredths gives "m.5-.05h0".
    AppendHundredths(text_, x - x_, false);
    if (y - y_ >= 0) text_ += ' ';  // a minus sign separates the numbers itself
    AppendHundredths(text_, y - y_, false);
  }
  text_ += "h0";
  x_ = x;
  y_ = y;
  out_.Append(text_);
}

void SvgDotPath::End() {
  if (open_) out_.Append("\"/>\n");
  open_ = false;
}

}  // namespace rumbalis::cli
