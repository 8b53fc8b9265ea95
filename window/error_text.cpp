/*
 * Turns a caught exception into the sentence the error box shows, its words picked by exception
 * type and then closed with a full stop.
 */
#include "window/error_text.h"

#include <new>

namespace rumbalis::window {
namespace {

// The same words before their full stop.
constexpr std::string_view kOutOfMemoryMessage =
    kOutOfMemoryText.substr(0, kOutOfMemoryText.size() - 1);

}  // namespace

std::string ErrorText(std::exception_ptr error) {
  try {
    // The pointer must not be null; std::bad_alloc is caught before its base std::exception, which
    // would give the library's own wording.
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return std::string(kOutOfMemoryMessage);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Error desconocido";
  }
}

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  // The cast keeps UTF-8 bytes above 127 positive: a final "á" ends in byte 161, which a signed
  // char would hold as -95, adding no stop.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown.push_back('.');
  return shown;
}

std::string ShownErrorText(std::exception_ptr error) {
  return WithFullStop(ErrorText(error));
}

}  // namespace rumbalis::window
