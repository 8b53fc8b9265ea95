/*
 * Both functions walk the text through ForEachCharacter, which hands over each character's bytes
 * with its code point, negative for malformed bytes.
 */
#include "unicode/characters.h"

#include <utf8proc.h>

#include "unicode/utf8_decoding.h"

namespace rumbalis::unicode {

std::string LowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  ForEachCharacter(text, [&lower](std::string_view bytes, utf8proc_int32_t character) {
    if (character < 0) {
      lower.append(bytes);
      return;
    }
    utf8proc_uint8_t encoded[4];
    // The length can change: the Kelvin sign U+212A takes three bytes, its lower case k one.
    const auto length = utf8proc_encode_char(utf8proc_tolower(character), encoded);
    lower.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
  });
  return lower;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  ForEachCharacter(text, [&](std::string_view character, utf8proc_int32_t) {
    // Characters past the count add nothing: "ñab" with count 2 gives 2 + 1 = 3.
    if (count == 0) return;
    --count;
    bytes += character.size();
  });
  return bytes;
}

}  // namespace rumbalis::unicode
