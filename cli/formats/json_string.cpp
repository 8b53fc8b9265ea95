/*
 * Dumps the text compactly on one line, leaving valid non-ASCII characters as UTF-8.
 */
#include "cli/formats/json_string.h"

#include <nlohmann/json.hpp>

namespace rumbalis::cli {

std::string JsonString(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rumbalis::cli
