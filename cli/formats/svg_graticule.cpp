#include "cli/formats/svg_graticule.h"

#include "cli/formats/decimal_step.h"
#include "cli/formats/svg_number.h"

namespace rumbalis::cli {
namespace {

constexpr double kLeastSpacing = 80;     // pixels between two lines
constexpr double kLabelGap = 4;          // pixels between a line and its label
constexpr double kLabelHeight = 11;      // the labels' font size
constexpr double kLabelWidth = 80;       // room kept for a label before the right edge
constexpr std::int64_t kMostLines = 40;  // a guard: the spacing allows a dozen at most

void Line(std::string& out, double x1, double y1, double x2, double y2) {
  out += "<line x1=\"" + PixelText(x1) + "\" y1=\"" + PixelText(y1) + "\" x2=\"" + PixelText(x2) +
         "\" y2=\"" + PixelText(y2) + "\"/>\n";
}

void Label(std::string& out, double x, double y, const std::string& text) {
  out +=
      "<text x=\"" + PixelText(x) + "\" y=\"" + PixelText(y) + "\">" + text + "\xC2\xB0</text>\n";
}

// The indices of the lines index * step that lie within [low, high].
struct LineRange {
  std::int64_t First;
  std::int64_t Last;
};

LineRange LinesWithin(double low, double high, const DecimalStep& step) {
  const std::int64_t first = Ceil(low / step.Value());
  const std::int64_t last = Floor(high / step.Value());
  return {first, last - first < kMostLines ? last : first + kMostLines};
}

}  // namespace

std::string Graticule(const MapView& view) {
  std::string lines = "<g class=\"graticule\">\n";
  std::string labels = "<g class=\"graticule-label\">\n";
  const DecimalStep lon_step = StepAtLeast(kLeastSpacing / view.PixelsPerDegreeOfLongitude());
  const LineRange meridians = LinesWithin(view.West(), view.East(), lon_step);
  for (std::int64_t i = meridians.First; i <= meridians.Last; ++i) {
    const double x = view.X(lon_step.Times(i));
    Line(lines, x, 0, x, view.Height());
    // Along the bottom edge, right of the line, where there is room before the right edge.
    if (x > view.Width() - kLabelWidth) continue;
    Label(labels, x + kLabelGap, view.Height() - kLabelGap,
          DecimalText(i * lon_step.Mantissa, lon_step.Exponent));
  }
  const DecimalStep lat_step = StepAtLeast(kLeastSpacing / view.PixelsPerDegreeOfLatitude());
  const LineRange parallels = LinesWithin(view.South(), view.North(), lat_step);
  for (std::int64_t i = parallels.First; i <= parallels.Last; ++i) {
    const double y = view.Y(lat_step.Times(i));
    Line(lines, 0, y, view.Width(), y);
    // Along the left edge, above the line, or below it near the top edge.
    const double label_y =
        y - kLabelGap < kLabelHeight ? y + kLabelGap + kLabelHeight : y - kLabelGap;
    Label(labels, kLabelGap, label_y, DecimalText(i * lat_step.Mantissa, lat_step.Exponent));
  }
  return lines + "</g>\n" + labels + "</g>\n";
}

}  // namespace rumbalis::cli
