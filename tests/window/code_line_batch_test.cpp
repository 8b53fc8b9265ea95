// The gathering of marker lines and its bounds.
#include "window/code_line_batch.h"

#include <gtest/gtest.h>

#include <string>

namespace rumbalis::window {
namespace {

// Take hands over the text and empties the batch, so the second call returns nothing. An empty
// line still counts and yields a bare line break.
TEST(CodeLineBatch, EndsEveryLineWithCarriageReturnAndLineFeed) {
  CodeLineBatch batch;
  batch.Add("Marker ( 1 )");
  batch.Add("");
  batch.Add("Ñandú");
  EXPECT_EQ(batch.Take(), "Marker ( 1 )\r\n\r\nÑandú\r\n");
  EXPECT_TRUE(batch.Empty());
  EXPECT_EQ(batch.Take(), "");
}

TEST(CodeLineBatch, HoldsAMillionLinesAndRefusesOneMore) {
  CodeLineBatch batch;
  for (std::size_t line = 0; line < kCodeListMaxLines; ++line) batch.Add("x");
  EXPECT_THROW(batch.Add("x"), CodeListTooLong);
  EXPECT_TRUE(batch.Empty());
  // Refused lines leave the batch usable and counting from nothing.
  batch.Add("x");
  EXPECT_EQ(batch.Take(), "x\r\n");
}

TEST(CodeLineBatch, RefusesAtOnceAListKnownToBeTooLong) {
  CodeLineBatch batch;
  // Passes on an empty batch, as exactly the limit is allowed. After one line is added, the same
  // call would make 1,000,001.
  batch.Expect(kCodeListMaxLines, 40);
  batch.Add("x");
  EXPECT_THROW(batch.Expect(kCodeListMaxLines, 40), CodeListTooLong);
  EXPECT_TRUE(batch.Empty());
  EXPECT_THROW(batch.Expect(4'000'000'000u, 40), CodeListTooLong);
}

TEST(CodeLineBatch, HoldsAtMostItsBytesLineBreaksIncluded) {
  CodeLineBatch batch;
  // With its own break the filling ends 3 bytes below the limit, which "a" and its break use up.
  // Even an empty line then needs 2 bytes too many.
  const std::string filling(kCodeListMaxBytes - 2 - 3, 'H');
  batch.Add(filling);
  batch.Add("a");  // exactly the limit
  EXPECT_THROW(batch.Add(""), CodeListTooLong);
  EXPECT_TRUE(batch.Empty());
}

TEST(CodeLineBatch, RefusalSaysWhy) {
  // The text has no full stop; the error box's text gains one through WithFullStop.
  EXPECT_STREQ(CodeListTooLong().what(),
               "Demasiados marcadores: la lista de código admite hasta 1000000 líneas y 64 MB "
               "de texto");
}

}  // namespace
}  // namespace rumbalis::window
