/*
 * Quotes a text for a message, cut after 40 bytes: 41 bytes become the first 40 and "...".
 */
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string quoted(1, '"');
  quoted.append(text.substr(0, kLongest));
  quoted.append(text.size() > kLongest ? "...\"" : "\"");
  return quoted;
}

}  // namespace rumbalis::cli
