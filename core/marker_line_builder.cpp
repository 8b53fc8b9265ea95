/*
 * Builds marker lines in one reused buffer, rewriting only from the first part that changed. Build
 * remembers the last coordinates and where the latitude and the index begin, so a repeated
 * position costs only a new index and ending. The returned line points into that buffer and holds
 * only until the next Build.
 */
#include "marker_line_builder.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "checked_arithmetic.h"
#include "format_text.h"

namespace rumbalis {
namespace {

constexpr std::string_view kLineStart = "Marker ( ";
constexpr std::string_view kLineEnd = " 2 )";
constexpr std::size_t kLongestIndexText = 10;  // the index is below 2^32
constexpr std::size_t kLongestLineWithoutName =
    kLineStart.size() + 2 * (kMaxNumberTextLength + 1) + kLongestIndexText + kLineEnd.size();

char* Put(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The same double always gives the same text (negative zero is not the same as zero).
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

// Members are initialised in declaration order, so name_ must be declared before line_, and line_
// before longitude_start_.
MarkerLineBuilder::MarkerLineBuilder(const SegmentValues& v)
    : start_lon_(v.StartLon),
      start_lat_(v.StartLat),
      delta_lon_(v.DeltaLon),
      delta_lat_(v.DeltaLat),
      divisor_(v.MarkerCount),
      name_(v.MarkerName),
      line_(kLongestLineWithoutName + name_.size(), ' '),
      longitude_start_(Put(line_.data(), kLineStart)) {}

Marker MarkerLineBuilder::Build(std::uint32_t h) {
  const auto index = static_cast<std::int64_t>(h);
  const double lon = StoreDouble(Add(Div(Mul(index, delta_lon_), divisor_), start_lon_));
  const double lat = StoreDouble(Add(Div(Mul(index, delta_lat_), divisor_), start_lat_));

  const bool same_longitude = !first_ && SameBits(lon, lon_);
  if (!same_longitude) {
    latitude_start_ = longitude_start_ + WriteFixedText(longitude_start_, lon, 3, 5);
    *latitude_start_++ = ' ';
  }
  // A new longitude text can differ in length and move what follows, so the latitude and name are
  // then rewritten even if the latitude is unchanged.
  if (!same_longitude || !SameBits(lat, lat_)) {
    index_start_ = latitude_start_ + WriteFixedText(latitude_start_, lat, 3, 5);
    *index_start_++ = ' ';
    index_start_ = Put(index_start_, name_);
  }
  first_ = false;
  lon_ = lon;
  lat_ = lat;
  // The ending is written anew each time because the index can grow, as from 9 to 10.
  char* end = std::to_chars(index_start_, index_start_ + kLongestIndexText, h).ptr;
  end = Put(end, kLineEnd);
  return {lon, lat, {line_.data(), static_cast<std::size_t>(end - line_.data())}};
}

}  // namespace rumbalis
