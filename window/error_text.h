// The texts of the errors that end a command, and the text the error box shows for each: the
// same in every window.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rumbalis::window {

// What the box says when memory ran out, full stop included.
inline constexpr std::string_view kOutOfMemoryText = "Memoria insuficiente.";

// Copy code, when the clipboard does not take the list: another program holds it, or the
// browser refuses the page its clipboard. The list stays selected, to be copied again.
inline constexpr std::string_view kClipboardRefusedMessage = "El portapapeles no aceptó el código";

class ClipboardRefused : public std::runtime_error {
 public:
  ClipboardRefused() : std::runtime_error(std::string(kClipboardRefusedMessage)) {}
};

// The error's own message; "Memoria insuficiente" when memory ran out, "Error desconocido" for
// anything that is no standard exception.
std::string ErrorText(std::exception_ptr error);

// A message as the program shows it: a full stop is added when the message is not empty and
// its last character sorts after '.' (a letter or digit does; '.', a blank, ')', '!' or ','
// do not).
std::string WithFullStop(std::string_view message);

// The error's text with its full stop: what the error box shows.
std::string ShownErrorText(std::exception_ptr error);

}  // namespace rumbalis::window
