// The text of an error that ends a command, as the error box shows it: the same in every front
// end.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace rumbalis::form {

// What the box says when memory ran out, full stop included.
inline constexpr std::string_view kOutOfMemoryText = "Memoria insuficiente.";

// The error's own message; "Memoria insuficiente" when memory ran out, "Error desconocido" for
// anything that is no standard exception.
std::string ErrorText(std::exception_ptr error);

// A message as the program shows it: a full stop is added when the message is not empty and
// its last character sorts after '.' (a letter or digit does; '.', a blank, ')', '!' or ','
// do not).
std::string WithFullStop(std::string_view message);

// The error's text with its full stop: what the error box shows.
std::string ShownErrorText(std::exception_ptr error);

}  // namespace rumbalis::form
