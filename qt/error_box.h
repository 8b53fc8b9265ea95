// The program's error box: a message that ended a command, in a modal box; the program goes on.
#pragma once

#include <string_view>

namespace rumbalis {

// The message (UTF-8, its full stop included), titled with the application title, one OK
// button and the stop icon. Returns when the user closes the box; the focus is back where it
// was.
void ShowErrorBox(std::string_view message);

}  // namespace rumbalis
