#include "core/segment/calculate_segment.h"

#include "core/arithmetic/checked_arithmetic.h"
#include "core/segment/internal/list_markers.h"
#include "core/text/format_text.h"
#include "core/text/parse_text.h"

namespace rumbalis {
namespace {

// A degree of latitude is 40000/360 km; a degree of longitude the same times the cosine of the
// mean latitude, which is turned into radians by 6.283/360 (6.283 is the factor used, not 2 pi).
constexpr Extended kEarthCircumferenceKm = 40000;
constexpr Extended kDegreesPerTurn = 360;
// The extended reals nearest to 6.283 and to pi.
constexpr Extended kRadiansPerTurn = Extended::FromBits(false, 0x4001, 0xC90E5604189374BC);
constexpr Extended kPi = Extended::FromBits(false, 0x4000, 0xC90FDAA22168C235);

std::string_view TextOf(const NumberTextBuffer& buffer, std::size_t length) {
  return {buffer.data(), length};
}

// Degrees clockwise from north, from the raw degree differences (no cosine shortening).
void StoreBearing(SegmentValues& v) {
  if (v.DeltaLon == 0) {
    v.BearingDeg = v.DeltaLat > 0 ? 0 : 180;
    return;
  }
  v.Slope = StoreDouble(Div(v.DeltaLat, v.DeltaLon));
  v.AngleDeg = StoreDouble(Mul(Div(ArcTan(v.Slope), kPi), 180));
  v.BearingDeg = StoreDouble(Sub(v.DeltaLon > 0 ? 90 : 270, v.AngleDeg));
}

}  // namespace

SegmentValues& WorkingValues() {
  static SegmentValues values;
  return values;
}

void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output) {
  CalculateSegment(texts, output, WorkingValues());
}

// Each value is computed at extended precision from the stored doubles and rounded to double
// once, when it is stored; each result reaches `output` before the next value is computed.
void CalculateSegment(const SegmentTexts& texts, SegmentOutput& output, SegmentValues& v) {
  v.StartLon = StoreDouble(ParseRealText(texts.StartLon).Value);
  v.StartLat = StoreDouble(ParseRealText(texts.StartLat).Value);
  v.ArrivalLon = StoreDouble(ParseRealText(texts.ArrivalLon).Value);
  v.ArrivalLat = StoreDouble(ParseRealText(texts.ArrivalLat).Value);
  v.MarkerName.assign(texts.MarkerName);
  output.ClearCodeList();

  v.DeltaLon = StoreDouble(Sub(v.ArrivalLon, v.StartLon));
  v.DeltaLat = StoreDouble(Sub(v.ArrivalLat, v.StartLat));
  v.NorthKm = StoreDouble(Div(Mul(kEarthCircumferenceKm, v.DeltaLat), kDegreesPerTurn));
  const Extended mean_latitude_radians =
      Div(Mul(Div(Add(v.StartLat, v.ArrivalLat), 2), kRadiansPerTurn), kDegreesPerTurn);
  const Extended cosine = CheckedCos(mean_latitude_radians);
  v.EastKm = StoreDouble(Mul(cosine, Div(Mul(kEarthCircumferenceKm, v.DeltaLon), kDegreesPerTurn)));
  v.DistanceKm = StoreDouble(CheckedSqrt(Add(Mul(v.EastKm, v.EastKm), Mul(v.NorthKm, v.NorthKm))));

  NumberTextBuffer distance;
  const std::size_t distance_length = WriteStoredFixedText(distance.data(), v.DistanceKm, 6, 1);
  // The whole kilometres as the text shows them: the parse stops at the point.
  v.WholeKm = ParseIntegerText(TextOf(distance, distance_length)).Value;
  v.MarkerCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(v.WholeKm) << 2);
  output.ShowDistance(TextOf(distance, distance_length));

  NumberTextBuffer count;
  output.ShowMarkerCount(TextOf(count, WriteIntegerText(count, v.MarkerCount, 6)));

  StoreBearing(v);
  NumberTextBuffer direction;
  output.ShowDirection(
      TextOf(direction, WriteStoredFixedText(direction.data(), v.BearingDeg, 3, 1)));

  ListMarkers(output, v);
}

}  // namespace rumbalis
