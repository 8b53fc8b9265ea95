/*
 * Turns a captured exception into a message by rethrowing it into a chain of handlers.
 */
#include "ui/error_text.h"

#include <new>

namespace rumbalis {

std::string ErrorText(std::exception_ptr error) {
  try {
    // Needs a non-null error. The bad_alloc handler must precede its base class std::exception.
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return "Memoria insuficiente";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Error desconocido";
  }
}

}  // namespace rumbalis
