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

}  // namespace

// Marker h lies h / MarkerCount of the way from the start, separately in longitude and
// latitude. A line reads: Marker ( LON LAT NAMEh 2 ), the name and the index touching.
// Each line is built in place in the working line, which is sized once for the run.
void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (v.WholeKm < 0 || v.WholeKm > kLargestListedWholeKm || v.MarkerCount < 2) return;
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  const Extended divisor = v.MarkerCount;
  const std::string_view name = v.MarkerName;

  std::string& line = v.MarkerLine;
  std::size_t length = 0;
  line.resize(kLongestLineWithoutName + name.size());
  const LineTrim trim(line, length);
  for (std::uint32_t h = 1; h < count; ++h) {
    const auto index = static_cast<std::int64_t>(h);
    v.MarkerLon = StoreDouble(Add(Div(Mul(index, v.DeltaLon), divisor), v.StartLon));
    v.MarkerLat = StoreDouble(Add(Div(Mul(index, v.DeltaLat), divisor), v.StartLat));

    char* p = Put(line.data(), kLineStart);
    p += WriteFixedText(p, v.MarkerLon, 3, 5);
    *p++ = ' ';
    p += WriteFixedText(p, v.MarkerLat, 3, 5);
    *p++ = ' ';
    p = Put(p, name);
    p = std::to_chars(p, p + kLongestIndexText, h).ptr;  // the index: plain digits
    p = Put(p, kLineEnd);
    length = static_cast<std::size_t>(p - line.data());
    output.AddCodeLine({line.data(), length});
  }
}

}  // namespace rumbalis
