#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kLongest = 40;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string Excerpt(std::string_view text) {
  if (text.size() <= kLongest) return std::string(text);
  // Cut between characters, not inside one.
  std::size_t cut = kLongest;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string Quoted(std::string_view text) {
  return '"' + Excerpt(text) + '"';
}

}  // namespace rumbalis::cli
