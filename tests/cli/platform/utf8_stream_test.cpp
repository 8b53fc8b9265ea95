// UTF-8 converted to UTF-16 as it arrives, in pieces cut anywhere (a console's text on Windows).
#include "cli/platform/utf8_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unicode/utf16.h"

namespace {

using rumbalis::cli::platform::Utf8Stream;
using rumbalis::unicode::Utf8ToUtf16;

// UTF-16 units as numbers, which a failure prints.
std::vector<unsigned> Units(std::u16string_view text) {
  return {text.begin(), text.end()};
}

std::u16string ConvertInPieces(const std::vector<std::string>& pieces) {
  Utf8Stream stream;
  std::u16string converted;
  for (const std::string& piece : pieces) converted += stream.Convert(piece);
  return converted + stream.Finish();
}

// Texts with characters of every length, bytes that are not UTF-8 among them and at the end,
// and characters that begin well but do not end so.
const char* const kTexts[] = {
    "Direcci\xC3\xB3n del Comp\xC3\xA1s: 63.4\n",
    "Marker ( -58.49750 -34.59875 \xCE\x9F\xCF\x81\xCF\x8C\xCF\x83\xCE\xB7\xCE\xBC\xCE\xBF"
    "1 2 )\n",
    "\xE9\x81\x93\xE6\xA8\x99 \xF0\x9F\x99\x82 \xF4\x8F\xBF\xBF",
    "Ca\xF1"
    "ada\xFF\n",                                 // Latin-1 bytes
    "\xE6\x97 2\xF0\x9F\x99\n\xC3",              // characters cut short, one at the very end
    "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xF8",  // overlong, surrogate, beyond U+10FFFF
    "\x80\xBF\xC3\xB1\xB1\xC3",                  // stray continuation bytes
};

TEST(Utf8Stream, TwoPiecesCutAnywhereConvertAsTheWhole) {
  for (const std::string text : kTexts) {
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      EXPECT_EQ(Units(ConvertInPieces({text.substr(0, cut), text.substr(cut)})),
                Units(Utf8ToUtf16(text)))
          << "cut after byte " << cut << " of " << testing::PrintToString(text);
    }
  }
}

TEST(Utf8Stream, OneByteAtATimeConvertsAsTheWhole) {
  for (const std::string text : kTexts) {
    std::vector<std::string> bytes;
    for (const char byte : text) bytes.emplace_back(1, byte);
    EXPECT_EQ(Units(ConvertInPieces(bytes)), Units(Utf8ToUtf16(text)))
        << testing::PrintToString(text);
  }
}

// Each piece shows at once all that it can: only the start of a character that it cuts short
// waits for the next piece, and the end of the text shows what is left.
struct Pieces {
  const char* Label;
  std::string First;
  std::u16string FirstShows;
  std::string Second;
  std::u16string SecondShows;
  std::u16string EndShows;
};

void PrintTo(const Pieces& pieces, std::ostream* os) {
  *os << pieces.Label;
}

class Utf8StreamPieces : public testing::TestWithParam<Pieces> {};

TEST_P(Utf8StreamPieces, ShowWhatTheyComplete) {
  const Pieces& pieces = GetParam();
  Utf8Stream stream;
  EXPECT_EQ(Units(stream.Convert(pieces.First)), Units(pieces.FirstShows));
  EXPECT_EQ(Units(stream.Convert(pieces.Second)), Units(pieces.SecondShows));
  EXPECT_EQ(Units(stream.Finish()), Units(pieces.EndShows));
  EXPECT_TRUE(stream.Finish().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, Utf8StreamPieces,
    testing::Values(Pieces{"WholeLines", "Hito1 2 )\n", u"Hito1 2 )\n", "Hito2", u"Hito2", u""},
                    Pieces{"TwoBytes", "Ca\xC3", u"Ca",
                           "\xB1"
                           "ada",
                           u"\u00F1ada", u""},
                    Pieces{"ThreeBytes", "\xE9\x81", u"", "\x93\xE6", u"\u9053", u"\uFFFD"},
                    Pieces{"FourBytes", "\xF0\x9F\x99", u"", "\x82", u"\U0001F642", u""},
                    Pieces{"NeverCompleted", "A\xC3", u"A", "B", u"\uFFFDB", u""},
                    Pieces{"CutShortAtTheEnd", "A", u"A", "\xF0\x9F", u"", u"\uFFFD\uFFFD"},
                    Pieces{"NotUtf8ShowsAtOnce", "N\xFF", u"N\uFFFD", "\xB1", u"\uFFFD", u""},
                    Pieces{"Empty", "", u"", "", u"", u""}),
    [](const testing::TestParamInfo<Pieces>& info) { return info.param.Label; });

}  // namespace
