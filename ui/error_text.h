// The text of an error that ends a command, before its full stop: the same in every front end.
#pragma once

#include <exception>
#include <string>

namespace rumbalis {

// The error's own message; "Memoria insuficiente" when memory ran out, "Error desconocido" for
// anything that is no standard exception.
std::string ErrorText(std::exception_ptr error);

}  // namespace rumbalis
