/*
 * Builds the scale bar and north arrow as SVG text, placed downward from the map's bottom edge at
 * fixed horizontal positions.
 */
#include "cli/formats/svg_legend.h"

#include "cli/formats/decimal_step.h"
#include "cli/formats/svg_number.h"

namespace rumbalis::cli {
namespace {

constexpr double kLongestBar = 160;  // pixels
constexpr double kBarRight = 730;    // the bar's right end, left of the arrow
constexpr double kBarBelowMap = 60;  // the bar's height below the map's bottom edge
constexpr double kTick = 5;          // the height of the bar's end ticks
constexpr double kArrowX = 770;

std::string Point(double x, double y) {
  return PixelText(x) + "," + PixelText(y);
}

}  // namespace

std::string Legend(const MapView& view) {
  const DecimalStep length = StepAtMost(kLongestBar / view.PixelsPerKilometre());
  // The right end stays fixed and the left end moves with the length: 50 km at 2 pixels per
  // kilometre is 100 pixels, so the bar starts at 630.
  const double bar_left = kBarRight - length.Value() * view.PixelsPerKilometre();
  const double bar_y = view.Height() + kBarBelowMap;
  const double top = view.Height();
  std::string out = "<g class=\"scale\">\n<polyline points=\"" + Point(bar_left, bar_y - kTick) +
                    " " + Point(bar_left, bar_y) + " " + Point(kBarRight, bar_y) + " " +
                    Point(kBarRight, bar_y - kTick) + "\"/>\n";
  // The label is centred on the bar, its baseline 10 pixels above it and so 5 above the tick tops.
  out += "<text x=\"" + PixelText((bar_left + kBarRight) / 2) + "\" y=\"" +
         PixelText(bar_y - 2 * kTick) + "\" text-anchor=\"middle\">" +
         DecimalText(length.Mantissa, length.Exponent) + " km</text>\n</g>\n";
  // The third point lies 8 pixels above the two tail corners, which notches the arrow's base.
  out += "<g class=\"north\">\n<polygon points=\"" + Point(kArrowX, top + 38) + " " +
         Point(kArrowX + 8, top + 70) + " " + Point(kArrowX, top + 62) + " " +
         Point(kArrowX - 8, top + 70) + "\"/>\n<text x=\"" + PixelText(kArrowX) + "\" y=\"" +
         PixelText(top + 32) + "\" text-anchor=\"middle\">N</text>\n</g>\n";
  return out;
}

}  // namespace rumbalis::cli
