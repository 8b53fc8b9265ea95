// The window's own keys, the same in every window: what a key does before the focused control
// sees it. Tab and Shift+Tab move the focus round the layout's keyboard order, from the last
// control back to the first, and a field that they enter has its whole text selected; Alt and
// a button's access key click the button from any control, the focus staying where it is (of
// the commands, only Copy code moves it); Return, as Space, clicks the focused button, once
// when held down. The data, made from the layout, is form_names.h's (kFocusStops,
// kAccessKeys); the page's script has the same in page_table.js.
#pragma once

#include <optional>
#include <string_view>

#include "window/form_names.h"

namespace rumbalis::window {

// The control's place in the keyboard order; null for a control that takes no focus.
constexpr const FocusStop* FocusStopOf(std::string_view control) {
  for (const FocusStop& stop : kFocusStops)
    if (stop.Name == control) return &stop;
  return nullptr;
}

// Where Tab (or Shift+Tab, `backwards`) goes from `control`; from a control outside the
// keyboard order, the first control (or the last).
constexpr const FocusStop& NextFocusStop(std::string_view control, bool backwards) {
  const FocusStop* from = FocusStopOf(control);
  if (from == nullptr) return backwards ? kFocusStops.back() : kFocusStops.front();
  return *FocusStopOf(backwards ? from->Previous : from->Next);
}

// The button whose access key is `letter`, in either case.
constexpr std::optional<Button> ButtonWithAccessKey(char32_t letter) {
  if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
  for (const AccessKey& key : kAccessKeys)
    if (static_cast<char32_t>(key.Letter) == letter) return key.Clicks;
  return std::nullopt;
}

}  // namespace rumbalis::window
