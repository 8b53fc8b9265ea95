// The window's own keys, as every window takes them from the layout: the keyboard order round
// the controls, the fields that Tab selects, the access keys.
#include "window/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumbalis::window {
namespace {

std::vector<std::string> Round(bool backwards) {
  std::vector<std::string> visited;
  std::string_view at = "Button1";
  for (std::size_t step = 0; step <= kFocusStops.size(); ++step) {
    visited.emplace_back(at);
    at = NextFocusStop(at, backwards).Name;
  }
  return visited;
}

TEST(Keyboard, TabGoesRoundTheLayoutsOrderBothWays) {
  const std::vector<std::string> order = {"Button1", "Button2", "Memo1",  "Edit1",
                                          "Edit2",   "Edit3",   "Edit4",  "Edit6",
                                          "Button3", "Button4", "Button1"};
  EXPECT_EQ(Round(false), order);
  EXPECT_EQ(Round(true), std::vector<std::string>(order.rbegin(), order.rend()));
  // From a control outside the order (a label), to the first or the last.
  EXPECT_EQ(NextFocusStop("Label1", false).Name, "Button1");
  EXPECT_EQ(NextFocusStop("Label1", true).Name, "Button4");
}

TEST(Keyboard, AFieldEnteredByTheKeyboardSelectsItsText) {
  for (const FocusStop& stop : kFocusStops)
    EXPECT_EQ(stop.SelectsText, stop.Name.starts_with("Edit")) << stop.Name;
}

TEST(Keyboard, EachAccessKeyClicksItsButtonInEitherCase) {
  EXPECT_EQ(ButtonWithAccessKey(U'c'), Button::Button1);
  EXPECT_EQ(ButtonWithAccessKey(U'L'), Button::Button2);
  EXPECT_EQ(ButtonWithAccessKey(U'o'), Button::Button3);
  EXPECT_EQ(ButtonWithAccessKey(U'X'), Button::Button4);
  EXPECT_EQ(ButtonWithAccessKey(U'q'), std::nullopt);
  EXPECT_EQ(ButtonWithAccessKey(U'ç'), std::nullopt);
}

}  // namespace
}  // namespace rumbalis::window
