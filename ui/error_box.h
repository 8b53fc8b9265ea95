// The program's one error handler: an error that leaves a command is shown in a modal box, and
// the program goes on.
#pragma once

#include <exception>

namespace rumbalis {

// The message with its full stop, titled with the application title, one OK button and the
// stop icon. Returns when the user closes the box.
void ShowErrorBox(std::exception_ptr error);

}  // namespace rumbalis
