// How far the code list's scroll bars move it, the same in every window: as the Windows
// multi-line box moves its text. Vertically an arrow moves a line and a page the lines wholly in
// view; horizontally an arrow moves the width of the list font's average character, and a page
// a third of the width in view, in whole average characters (at least one).
#pragma once

#include "window/form_names.h"  // kHorizontalPageFraction, which the page's script has too

namespace rumbalis::window {

constexpr int HorizontalArrowStep(int average_character_width) {
  return average_character_width > 0 ? average_character_width : 1;
}

constexpr int HorizontalPageStep(int width_in_view, int average_character_width) {
  const int character = HorizontalArrowStep(average_character_width);
  const int whole = width_in_view / kHorizontalPageFraction / character * character;
  return whole > character ? whole : character;
}

}  // namespace rumbalis::window
