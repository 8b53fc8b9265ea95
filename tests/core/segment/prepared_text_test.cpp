// PreparedText must hold exactly what was appended, however it grows.
#include "core/segment/prepared_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rumbalis {
namespace {

TEST(PreparedText, HoldsWhatWasAppendedAcrossGrowth) {
  PreparedText text;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    const std::string piece(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26));
    text.append(piece);
    text += static_cast<char>('0' + i % 10);
    expected += piece;
    expected += static_cast<char>('0' + i % 10);
  }
  EXPECT_EQ(std::string_view(text), expected);
  EXPECT_EQ(text.size(), expected.size());

  text.clear();
  EXPECT_TRUE(text.empty());
  text.reserve(4);  // below what it has: keeps its room, and starts again from nothing
  text += "again";
  EXPECT_EQ(std::string_view(text), "again");
}

TEST(PreparedText, AnEmptyPieceLeavesItEmpty) {
  PreparedText text;
  text.append({});
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(std::string_view(text), "");
}

}  // namespace
}  // namespace rumbalis
