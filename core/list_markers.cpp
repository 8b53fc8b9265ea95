#include <bit>
#include <charconv>
#include <cstring>

#include "calculate_segment.h"
#include "checked_arithmetic.h"
#include "format_text.h"

namespace rumbalis {
namespace {

constexpr std::string_view kLineStart = "Marker ( ";
constexpr std::string_view kLineEnd = " 2 )";
constexpr std::size_t kLongestIndexText = 10;  // the index is below 2^32
constexpr std::size_t kLongestLineWithoutName =
    kLineStart.size() + 2 * (kMaxNumberTextLength + 1) + kLongestIndexText + kLineEnd.size();

// Leaves the working line holding exactly the last line made, however the listing ends.
class LineTrim {
 public:
  LineTrim(std::string& line, const std::size_t& length) : line_(line), length_(length) {}
  ~LineTrim() { line_.resize(length_); }
  LineTrim(const LineTrim&) = delete;
  LineTrim& operator=(const LineTrim&) = delete;

 private:
  std::string& line_;
  const std::size_t& length_;
};

char* Put(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The same double always gives the same text (negative zero is not the same as zero).
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

// Marker h lies h / MarkerCount of the way from the start, separately in longitude and
// latitude. A line reads: Marker ( LON LAT NAMEh 2 ), the name and the index touching.
//
// Each line is built in place in the working line, sized once for the run. A piece that is
// the same as in the line before stays where it is: along a meridian every longitude text is
// the same, and then only the latitude and the index are written anew.
void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (v.WholeKm < 0 || v.WholeKm > kLargestListedWholeKm || v.MarkerCount < 2) return;
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  const Extended divisor = v.MarkerCount;
  const std::string_view name = v.MarkerName;

  std::string& line = v.MarkerLine;
  std::size_t length = 0;
  line.resize(kLongestLineWithoutName + name.size());
  const LineTrim trim(line, length);
  char* const longitude_start = Put(line.data(), kLineStart);
  char* latitude_start = nullptr;
  char* index_start = nullptr;
  for (std::uint32_t h = 1; h < count; ++h) {
    const auto index = static_cast<std::int64_t>(h);
    const double previous_lon = v.MarkerLon;
    const double previous_lat = v.MarkerLat;
    v.MarkerLon = StoreDouble(Add(Div(Mul(index, v.DeltaLon), divisor), v.StartLon));
    v.MarkerLat = StoreDouble(Add(Div(Mul(index, v.DeltaLat), divisor), v.StartLat));

    const bool same_longitude = h > 1 && SameBits(v.MarkerLon, previous_lon);
    if (!same_longitude) {
      latitude_start = longitude_start + WriteFixedText(longitude_start, v.MarkerLon, 3, 5);
      *latitude_start++ = ' ';
    }
    if (!same_longitude || !SameBits(v.MarkerLat, previous_lat)) {
      index_start = latitude_start + WriteFixedText(latitude_start, v.MarkerLat, 3, 5);
      *index_start++ = ' ';
      index_start = Put(index_start, name);
    }
    char* p = std::to_chars(index_start, index_start + kLongestIndexText, h).ptr;
    p = Put(p, kLineEnd);
    length = static_cast<std::size_t>(p - line.data());
    output.AddCodeLine({line.data(), length});
  }
}

}  // namespace rumbalis
