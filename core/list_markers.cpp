#include "calculate_segment.h"
#include "checked_arithmetic.h"
#include "format_text.h"

namespace rumbalis {

// Marker h lies h / MarkerCount of the way from the start, separately in longitude and
// latitude. A line reads: Marker ( LON LAT NAMEh 2 )
void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (v.WholeKm < 0 || v.WholeKm > kLargestListedWholeKm) return;
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  const Extended divisor = v.MarkerCount;

  NumberTextBuffer number;
  for (std::uint32_t h = 1; h < count; ++h) {
    const auto index = static_cast<std::int64_t>(h);
    v.MarkerLon = StoreDouble(Add(Div(Mul(index, v.DeltaLon), divisor), v.StartLon));
    v.MarkerLat = StoreDouble(Add(Div(Mul(index, v.DeltaLat), divisor), v.StartLat));

    std::string& line = v.MarkerLine;
    line.assign("Marker ( ");
    line.append(number.data(), WriteFixedText(number, v.MarkerLon, 3, 5));
    line.push_back(' ');
    line.append(number.data(), WriteFixedText(number, v.MarkerLat, 3, 5));
    line.push_back(' ');
    line.append(v.MarkerName);
    line.append(number.data(), WriteIntegerText(number, index, 0));
    line.append(" 2 )");
    output.AddCodeLine(line);
  }
}

}  // namespace rumbalis
