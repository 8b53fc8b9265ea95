// The conversions between UTF-8 and UTF-16 that carry Windows' arguments and file names.
#include "unicode/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rumbalis::unicode::Utf16ToUtf8;
using rumbalis::unicode::Utf8ToUtf16;

struct Text {
  const char* Label;
  std::u16string Utf16;
  std::string Utf8;
};

void PrintTo(const Text& text, std::ostream* os) {
  *os << text.Label;
}

class Utf16RoundTrip : public ::testing::TestWithParam<Text> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
  EXPECT_EQ(Utf16ToUtf8(GetParam().Utf16), GetParam().Utf8);
  EXPECT_TRUE(Utf8ToUtf16(GetParam().Utf8) == GetParam().Utf16);
}

// Each length of UTF-8 sequence at both its ends, and a character beyond the first 65,536,
// which UTF-16 writes as a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    ::testing::Values(Text{"Empty", u"", ""}, Text{"Ascii", u"Hito 7\t-", "Hito 7\t-"},
                      Text{"Nul", std::u16string(1, u'\0'), std::string(1, '\0')},
                      Text{"Spanish", u"\u00F1and\u00FA",
                           "\xC3\xB1"
                           "and\xC3\xBA"},
                      Text{"Japanese", u"\u65E5\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},
                      Text{"Emoji", u"\U0001F642", "\xF0\x9F\x99\x82"},
                      Text{"TwoByteEnds", u"\u0080\u07FF", "\xC2\x80\xDF\xBF"},
                      Text{"ThreeByteEnds", u"\u0800\uFFFF", "\xE0\xA0\x80\xEF\xBF\xBF"},
                      Text{"FourByteEnds", u"\U00010000\U0010FFFF",
                           "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"}),
    [](const ::testing::TestParamInfo<Text>& info) { return info.param.Label; });

const std::string kFffd = "\xEF\xBF\xBD";  // U+FFFD, the replacement character

// A surrogate without its partner has no UTF-8 form.
TEST(Utf16ToUtf8, LoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D}), kFffd);
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xDE42, u'b'}), "a" + kFffd + "b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE42, 0xD83D}), kFffd + kFffd);  // the wrong order
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, 0xD83D, 0xDE42}), kFffd + "\xF0\x9F\x99\x82");
}

// Each byte that begins no well-formed character, as the output formats repair it.
TEST(Utf8ToUtf16, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  EXPECT_TRUE(Utf8ToUtf16("N\xFF") == u"N\uFFFD");
  EXPECT_TRUE(Utf8ToUtf16("A\xC3") == u"A\uFFFD");
  EXPECT_TRUE(Utf8ToUtf16("\xC0\xAF") == u"\uFFFD\uFFFD");            // overlong "/"
  EXPECT_TRUE(Utf8ToUtf16("\xED\xA0\x80") == u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
}

}  // namespace
