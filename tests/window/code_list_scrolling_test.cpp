// The code list's horizontal steps, as the Windows multi-line box takes them.
#include "window/code_list_scrolling.h"

#include <gtest/gtest.h>

namespace rumbalis::window {
namespace {

TEST(CodeListScrolling, AnArrowMovesAnAverageCharacter) {
  EXPECT_EQ(HorizontalArrowStep(7), 7);
  EXPECT_EQ(HorizontalArrowStep(0), 1);  // a font without widths still moves the list
}

TEST(CodeListScrolling, APageMovesAThirdOfTheViewInWholeCharacters) {
  EXPECT_EQ(HorizontalPageStep(224, 7), 70);  // the list's 224 pixels in view: 74, down to 70
  EXPECT_EQ(HorizontalPageStep(224, 5), 70);
  EXPECT_EQ(HorizontalPageStep(300, 5), 100);
  EXPECT_EQ(HorizontalPageStep(10, 7), 7);  // a view narrower than three characters: one
  EXPECT_EQ(HorizontalPageStep(0, 0), 1);
}

}  // namespace
}  // namespace rumbalis::window
