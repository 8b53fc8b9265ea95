#include "cli/formats/drawable_place.h"

#include "core/arithmetic/checked_arithmetic.h"
#include "core/arithmetic/math_error.h"
#include "core/text/parse_text.h"

namespace rumbalis::cli {
namespace {

// False for NaN too.
bool Drawable(double degrees) {
  return degrees >= -kFarthestDrawnDegrees && degrees <= kFarthestDrawnDegrees;
}

}  // namespace

std::optional<Place> DrawablePlace(std::string_view lon, std::string_view lat) {
  try {
    // As CalculateSegment stores its start and arrival.
    return DrawablePlace(StoreDouble(ParseRealText(lon).Value),
                         StoreDouble(ParseRealText(lat).Value));
  } catch (const EMathError&) {
    // A text beyond the extended range: the calculation fails on it as well.
  }
  return std::nullopt;
}

std::optional<Place> DrawablePlace(double lon, double lat) {
  if (Drawable(lon) && Drawable(lat)) return Place{lon, lat};
  return std::nullopt;
}

}  // namespace rumbalis::cli
