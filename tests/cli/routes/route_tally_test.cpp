// What a file without a segment is refused with: the geometries it skipped are named as the
// file names them, each kind once with its count, in a message of one line.
#include "cli/routes/route_tally.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

std::string Refusal(const RouteTally& tally) {
  try {
    tally.RequireSegment(false, RouteFileKind::kJson);
  } catch (const InputError& error) {
    return error.what();
  }
  return "(a segment)";
}

TEST(RouteTallyTest, NamesTheSkippedKindsShortAndOnOneLine) {
  RouteTally tally;
  // A GeoJSON "type" may hold any text, line breaks and escapes included.
  tally.SkippedGeometry("Poly\ngon\x1B[31m");
  tally.SkippedGeometry("Polygon");
  tally.SkippedGeometry("Poly\ngon\x1B[31m");
  tally.SkippedGeometry(std::string(50, 'x') + "1");
  tally.SkippedGeometry(std::string(50, 'x') + "2");  // the same kind, as far as it is named
  EXPECT_EQ(Refusal(tally),
            "the route has no segment: the file holds no point; it skipped 2 Poly gon [31m, "
            "1 Polygon, 2 " +
                std::string(40, 'x') + "... (only lines and points make a route)");
}

}  // namespace
}  // namespace rumbalis::cli
