#include "cli/routes/route_file_error.h"

#include "cli/routes/name_controls.h"

namespace rumbalis::cli {
namespace {

constexpr std::size_t kLongest = 40;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string Excerpt(std::string_view text) {
  const bool whole = text.size() <= kLongest;
  if (!whole) {
    // Cut between characters, not inside one.
    std::size_t cut = kLongest;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    text = text.substr(0, cut);
  }
  // A message is one line, whatever the file's text holds.
  std::string buffer;
  return std::string(WithoutControls(text, buffer)) + (whole ? "" : "...");
}

std::string Quoted(std::string_view text) {
  return '"' + Excerpt(text) + '"';
}

}  // namespace rumbalis::cli
