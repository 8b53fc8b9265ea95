#include "core/segment/internal/marker_line_builder.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "core/text/format_text.h"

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

// Adds one to the decimal digits in [first, last); false when they were all nines (and are now
// all zeros).
bool CountUp(char* first, char* last) {
  for (char* p = last; p != first;) {
    --p;
    if (*p != '9') {
      ++*p;
      return true;
    }
    *p = '0';
  }
  return false;
}

// From a start and an end pointer, the way every standard library takes them.
std::string_view Between(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

// The same double always gives the same text (negative zero is not the same as zero).
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

MarkerLineBuilder::MarkerLineBuilder(const SegmentValues& v)
    : lon_axis_(v.StartLon, v.DeltaLon),
      lat_axis_(v.StartLat, v.DeltaLat),
      divisor_(v.MarkerCount),
      name_(v.MarkerName),
      line_(kLongestLineWithoutName + name_.size(), ' '),
      longitude_start_(Put(line_.data(), kLineStart)) {}

// Inside the list nothing can overflow or be invalid: the start and the differences are finite
// doubles and h lies below the count, so each marker lies between the start and the arrival,
// both doubles. The operations therefore run unchecked, in the order of the checked ones.
MarkerPosition MarkerLineBuilder::PositionOf(std::uint32_t h) const {
  const Extended index = h;
  return {Coordinate(lon_axis_, index), Coordinate(lat_axis_, index)};
}

// (h * difference) / MarkerCount + start. With no difference (a meridian's longitudes, a
// parallel's latitudes) the quotient is a zero of the difference's sign, and adding a zero to
// the start is exact, in doubles as at extended precision.
inline double MarkerLineBuilder::Coordinate(const Axis& axis, Extended index) const {
  if (axis.DeltaDegrees == 0) return axis.DeltaDegrees + axis.StartDegrees;
  return static_cast<double>(divisor_.Divide(index * axis.Delta) + axis.Start);
}

void MarkerLineBuilder::PositionsFrom(std::uint32_t first,
                                      std::span<MarkerPosition> positions) const {
  for (MarkerPosition& position : positions) position = PositionOf(first++);
}

CodeLine MarkerLineBuilder::Build(std::uint32_t h, MarkerPosition position) {
  const double lon = position.Lon;
  const double lat = position.Lat;

  const bool same_longitude = !first_ && SameBits(lon, lon_);
  if (!same_longitude) {
    latitude_start_ =
        longitude_start_ + WriteStoredFixedText(longitude_start_, lon, 3, 5, lon_plain_);
    *latitude_start_++ = ' ';
  }
  char* const index_was_at = index_start_;
  if (!same_longitude || !SameBits(lat, lat_)) {
    char* const blank =
        latitude_start_ + WriteStoredFixedText(latitude_start_, lat, 3, 5, lat_plain_);
    // The blank and the name after the latitude stay in place while its text keeps its length.
    if (first_ || blank + 1 != name_start_) {
      *blank = ' ';
      name_start_ = blank + 1;
      index_start_ = Put(name_start_, name_);
    }
  }
  // The index text of the line before is counted up where it stands, when it still stands there.
  const bool counted_up = !first_ && index_start_ == index_was_at && h == index_ + 1 &&
                          CountUp(index_start_, index_end_);
  if (!counted_up)
    index_end_ = std::to_chars(index_start_, index_start_ + kLongestIndexText, h).ptr;
  first_ = false;
  lon_ = lon;
  lat_ = lat;
  index_ = h;
  char* const end = Put(index_end_, kLineEnd);
  return {.Text = Between(line_.data(), end),
          .Lon = Between(longitude_start_, latitude_start_ - 1),
          .Lat = Between(latitude_start_, name_start_ - 1),
          .Name = Between(name_start_, index_start_),
          .Index = Between(index_start_, index_end_),
          .MarkerLon = lon,
          .MarkerLat = lat,
          .PlainCoordinates = lon_plain_ && lat_plain_};
}

}  // namespace rumbalis
