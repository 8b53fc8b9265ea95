#include "cli/formats/svg_frame.h"

#include <algorithm>

#include "cli/formats/svg_graticule.h"
#include "cli/formats/svg_number.h"

namespace rumbalis::cli {
namespace {

// The classes are the picture's contract with scripts and style sheets: "segment", "marker"
// (one element each), "markers" (the dots of a long list, one path), "waypoint" (a group of
// its dot and label), "caption".
constexpr std::string_view kStyle =
    "<style type=\"text/css\">\n"
    "text{font-family:sans-serif;font-size:13px;fill:#222}\n"
    ".paper{fill:#fff}\n"
    ".off-globe{fill:#d6d6d0}\n"
    ".globe{fill:#f2f7fb}\n"
    ".graticule{stroke:#b8c4cf;stroke-width:1}\n"
    ".graticule-label text{font-size:11px;fill:#5a6672}\n"
    ".segment{stroke:#c62828;stroke-width:1.5}\n"
    ".marker{fill:#1565c0;stroke:#fff;stroke-width:1}\n"
    ".markers{fill:none;stroke:#1565c0;stroke-width:4;stroke-linecap:round}\n"
    ".waypoint circle{fill:#ff8f00;stroke:#3e2723;stroke-width:1.5}\n"
    ".waypoint text{font-size:14px;font-weight:bold}\n"
    ".scale polyline{fill:none;stroke:#222;stroke-width:2}\n"
    ".north polygon{fill:#222}\n"
    ".north text{font-weight:bold}\n"
    "</style>\n";

std::string Rect(std::string_view css_class, double left, double top, double right, double bottom) {
  return "<rect class=\"" + std::string(css_class) + "\" x=\"" + PixelText(left) + "\" y=\"" +
         PixelText(top) + "\" width=\"" + PixelText(right - left) + "\" height=\"" +
         PixelText(bottom - top) + "\"/>\n";
}

// The globe's part of the map, from longitude -180 to 180 and latitude -90 to 90; nothing
// when the map lies wholly beyond it.
std::string Globe(const MapView& view) {
  const double left = std::max(view.X(-180), 0.0);
  const double right = std::min(view.X(180), view.Width());
  const double top = std::max(view.Y(90), 0.0);
  const double bottom = std::min(view.Y(-90), view.Height());
  if (left >= right || top >= bottom) return {};
  return Rect("globe", left, top, right, bottom);
}

}  // namespace

std::string PictureStart(const MapView& view) {
  const std::string width = PixelText(view.Width());
  const std::string height = PixelText(view.Height() + kCaptionHeight);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
      "\" xml:space=\"preserve\">\n";
  out += kStyle;
  out += Rect("paper", 0, 0, view.Width(), view.Height() + kCaptionHeight);
  out += Rect("off-globe", 0, 0, view.Width(), view.Height());
  out += Globe(view);
  out += Graticule(view);
  return out;
}

}  // namespace rumbalis::cli
