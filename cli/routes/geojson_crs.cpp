/*
 * Lowercases the name once, looks for it among the short forms, then tries to take it apart as a
 * URN or a web address. Each literal it is compared with must therefore be lowercase. Blanks are
 * not trimmed, so a name with one at its end is refused.
 */
#include "cli/routes/geojson_crs.h"

#include <algorithm>
#include <array>
#include <string>

#include "cli/routes/ascii_case.h"

namespace rumbalis::cli {
namespace {

bool IsWgs84Code(std::string_view authority, std::string_view code) {
  if (authority == "epsg") return code == "4326" || code == "4979";
  if (authority == "ogc") return code == "crs84" || code == "crs84h";
  return false;
}

// "PREFIX" AUTHORITY SEPARATOR VERSION SEPARATOR CODE, the version any (or none).
bool IsWgs84Reference(std::string_view name, std::string_view prefix, char separator) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  const std::size_t first = name.find(separator);
  const std::size_t last = name.rfind(separator);
  // Fewer than two separators leave no place for a version.
  if (first == std::string_view::npos || first == last) return false;
  // A third separator means too many parts. In "epsg::4979" they stand at 4 and 5, so the version
  // is empty and passes.
  if (name.substr(first + 1, last - first - 1).find(separator) != std::string_view::npos) {
    return false;
  }
  return IsWgs84Code(name.substr(0, first), name.substr(last + 1));
}

}  // namespace

bool NamesLonLatDegrees(std::string_view name) {
  const std::string lower = AsciiLowercase(name);
  constexpr std::array<std::string_view, 6> kShort = {"epsg:4326", "epsg:4979", "crs:84",
                                                      "ogc:crs84", "wgs84",     "wgs 84"};
  if (std::find(kShort.begin(), kShort.end(), lower) != kShort.end()) return true;
  return IsWgs84Reference(lower, "urn:ogc:def:crs:", ':') ||
         IsWgs84Reference(lower, "http://www.opengis.net/def/crs/", '/') ||
         IsWgs84Reference(lower, "https://www.opengis.net/def/crs/", '/');
}

}  // namespace rumbalis::cli
