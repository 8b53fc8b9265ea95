#include "cli/routes/name_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace rumbalis::cli {
namespace {

struct NameCase {
  std::string Name;
  std::string Written;
};

class NameControls : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameControls, BecomeBlanks) {
  std::string buffer;
  EXPECT_EQ(WithoutControls(GetParam().Name, buffer), GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameControls,
    ::testing::Values(NameCase{"Hito", "Hito"}, NameCase{"", ""},
                      NameCase{"Cañada 日本", "Cañada 日本"},
                      // A line break would start a marker line of the file's own making.
                      NameCase{"P\nMarker ( 0 0 X 2 )", "P Marker ( 0 0 X 2 )"},
                      NameCase{"a\r\nb", "a  b"}, NameCase{"\ttab\t", " tab "},
                      NameCase{std::string("n\0ul", 4), "n ul"},
                      NameCase{"\x1b[31mred", " [31mred"}, NameCase{"del\x7f", "del "},
                      // C1 controls (NEL, U+0085, and CSI, U+009B) are one blank each; their
                      // neighbours U+00A0 and U+007E are no controls.
                      NameCase{"a\xC2\x85z", "a z"},
                      NameCase{"\xC2\x9B"
                               "1m",
                               " 1m"},
                      NameCase{"\xC2\xA0~", "\xC2\xA0~"},
                      // Bytes that are not UTF-8 (a text route may hold them) stay as they are.
                      NameCase{"\xC2", "\xC2"},
                      NameCase{"\x85\xC2"
                               "A",
                               "\x85\xC2"
                               "A"}));

TEST(NameControls, GivesTheNameItselfWhenNothingChanges) {
  const std::string name = "Hito del Camino Real";
  std::string buffer;
  EXPECT_EQ(WithoutControls(name, buffer).data(), name.data());
}

}  // namespace
}  // namespace rumbalis::cli
