// Lower case and character counts of UTF-8 texts.
#include "unicode/characters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rumbalis::unicode::BytesOfCharacters;
using rumbalis::unicode::LowerCase;

TEST(LowerCase, EveryScriptWithCases) {
  EXPECT_EQ(LowerCase("TRAMOS_V1.EXE"), "tramos_v1.exe");
  EXPECT_EQ(LowerCase("ÑANDÚ ÁRBOL"), "ñandú árbol");
  EXPECT_EQ(LowerCase("ΑΘΗΝΑ МОСКВА"), "αθηνα москва");
  EXPECT_EQ(LowerCase("日本 🚩"), "日本 🚩");          // no case: as they are
  EXPECT_EQ(LowerCase("\U00010400"), "\U00010428");  // Deseret, beyond UTF-16's first plane
}

TEST(LowerCase, BytesThatAreNotUtf8StayAsTheyAre) {
  EXPECT_EQ(LowerCase("A\xFF"
                      "B\xC3"),
            "a\xFF"
            "b\xC3");
}

TEST(BytesOfCharacters, NeverPartsACharacter) {
  EXPECT_EQ(BytesOfCharacters("", 3), 0u);
  EXPECT_EQ(BytesOfCharacters("abc", 2), 2u);
  EXPECT_EQ(BytesOfCharacters("abc", 9), 3u);
  EXPECT_EQ(BytesOfCharacters("ñandú", 2), 3u);
  EXPECT_EQ(BytesOfCharacters("日本", 1), 3u);
  EXPECT_EQ(BytesOfCharacters("🚩x", 1), 4u);
  EXPECT_EQ(BytesOfCharacters("\xFF\xFFz", 2), 2u);  // each stray byte counts as one
}

}  // namespace
