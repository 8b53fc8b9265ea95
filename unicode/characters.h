// Characters of a UTF-8 text: its code points, each one to four bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rumbalis::unicode {

// The text with every letter in lower case, one character for one (Unicode's simple lower case
// mapping: "ÑANDÚ" gives "ñandú"). A byte that begins no well-formed character stays as it is.
std::string LowerCase(std::string_view text);

// How many bytes the first `count` characters of the text take: a cut there never parts a
// character's bytes. A byte that begins no well-formed character counts as one.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count);

}  // namespace rumbalis::unicode
