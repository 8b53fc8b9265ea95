// The library's own walk through a UTF-8 text, character by character.
#pragma once

#include <utf8proc.h>

#include <string_view>

namespace rumbalis::unicode {

// Calls `visit(bytes, character)` for each character of `text` in turn: its bytes and its code
// point, or, for a byte that begins no well-formed character (overlong, a surrogate, cut
// short), that byte alone and a negative code point.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t character = -1;
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
    const std::size_t taken = length > 0 ? static_cast<std::size_t>(length) : 1;
    visit(text.substr(at, taken), length > 0 ? character : -1);
    at += taken;
  }
}

}  // namespace rumbalis::unicode
