/*
 * Compares the last byte as unsigned, so UTF-8 bytes from 0x80 up also get the full stop.
 */
#include "core/arithmetic/error_message.h"

namespace rumbalis {

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown.push_back('.');
  return shown;
}

}  // namespace rumbalis
