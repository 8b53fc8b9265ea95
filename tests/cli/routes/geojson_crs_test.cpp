// The reference systems a GeoJSON "crs" may name: WGS 84 longitude and latitude in degrees in
// the spellings that GDAL and others write, and nothing else.
#include "cli/routes/geojson_crs.h"

#include <gtest/gtest.h>

#include <string>

namespace rumbalis::cli {
namespace {

class LonLatDegrees : public ::testing::TestWithParam<std::string> {};

TEST_P(LonLatDegrees, AreRead) {
  EXPECT_TRUE(NamesLonLatDegrees(GetParam()));
}

// Letter case does not count, and the version inside a URN may be empty ("EPSG::4326") or filled
// ("EPSG:6.6:4326"). CRS84h and 4979 are the forms with a height, accepted like the flat ones.
INSTANTIATE_TEST_SUITE_P(
    Names, LonLatDegrees,
    ::testing::Values("urn:ogc:def:crs:OGC:1.3:CRS84", "urn:ogc:def:crs:OGC::CRS84",
                      "URN:OGC:DEF:CRS:OGC:1.3:CRS84", "urn:ogc:def:crs:OGC:1.3:CRS84h",
                      "urn:ogc:def:crs:EPSG::4326", "urn:ogc:def:crs:EPSG:6.6:4326",
                      "urn:ogc:def:crs:EPSG::4979", "http://www.opengis.net/def/crs/OGC/1.3/CRS84",
                      "https://www.opengis.net/def/crs/EPSG/0/4326", "EPSG:4326", "epsg:4979",
                      "CRS:84", "OGC:CRS84", "WGS84", "WGS 84"));

class OtherSystems : public ::testing::TestWithParam<std::string> {};

TEST_P(OtherSystems, AreNot) {
  EXPECT_FALSE(NamesLonLatDegrees(GetParam()));
}

// Mostly near misses, which a prefix or substring match would let through: "EPSG:43260" and
// "CRS84x" run on past a known name, and the blank ending "EPSG:4326 " is not trimmed.
// "urn:ogc:def:crs:EPSG:4326" lacks the version field altogether, which is not the same as leaving
// it empty.
INSTANTIATE_TEST_SUITE_P(
    Names, OtherSystems,
    ::testing::Values("urn:ogc:def:crs:EPSG::3857", "EPSG:4258", "EPSG:43260", "EPSG:4326 ",
                      "urn:ogc:def:crs:EPSG::4326:x", "urn:ogc:def:crs:EPSG:4326",
                      "urn:ogc:def:crs:OGC:1.3:CRS83", "http://www.opengis.net/def/crs/EPSG/4326",
                      "urn:x-ogc:def:crs:EPSG::4326x", "WGS 72", "", "CRS84x"));

}  // namespace
}  // namespace rumbalis::cli
