// The single-byte encodings that XML route files are written in beyond those expat reads
// itself (UTF-8, UTF-16, ISO-8859-1 and US-ASCII): ISO-8859-15 and windows-1252, as older
// GPS and map software in Spanish- and other Western-European-language settings writes them,
// and ISO-8859-1 under its other registered names. Each is a table of the 256 bytes.
#pragma once

#include <string_view>

namespace rumbalis::cli {

// The value of a byte that is no character of its encoding: windows-1252 leaves 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D undefined, and a file that holds one is refused at that byte rather than
// read as a guess.
inline constexpr int kUndefinedByte = -1;

// Fills `map` with the Unicode character of each byte in the encoding called `name` (in
// any case, by its name or an alias that the IANA registry lists) and returns its usual
// name; returns an empty name, leaving `map` alone, for an encoding not read.
std::string_view SingleByteEncoding(std::string_view name, int (&map)[256]);

}  // namespace rumbalis::cli
