#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kLongest)) + "...\"";
}

}  // namespace rumbalis::cli
