/*
 * Finds a single-byte encoding by name and fills a table with its 256 characters. The table starts
 * as ISO-8859-1, and the other two encodings then overwrite only the entries where they differ. A
 * name that matches nothing returns before the table is touched.
 */
#include "cli/routes/xml_encodings.h"

#include <array>

#include "cli/routes/ascii_case.h"

namespace rumbalis::cli {
namespace {

// windows-1252's bytes 0x80 to 0x9F, as Microsoft's table for the code page gives them; the
// others are ISO-8859-1's.
constexpr std::array<int, 32> kWindows1252High = {
    0x20AC,         kUndefinedByte, 0x201A, 0x0192, 0x201E, 0x2026,         0x2020, 0x2021,  // 0x80
    0x02C6,         0x2030,         0x0160, 0x2039, 0x0152, kUndefinedByte, 0x017D, kUndefinedByte,
    kUndefinedByte, 0x2018,         0x2019, 0x201C, 0x201D, 0x2022,         0x2013, 0x2014,  // 0x90
    0x02DC,         0x2122,         0x0161, 0x203A, 0x0153, kUndefinedByte, 0x017E, 0x0178,
};

// Where ISO-8859-15 differs from ISO-8859-1: the euro sign and seven letters.
struct ByteCharacter {
  unsigned char Byte;
  int Character;
};
constexpr ByteCharacter kIso8859_15Changes[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view candidate : names) {
    if (SameIgnoringAsciiCase(name, candidate)) return true;
  }
  return false;
}

}  // namespace

std::string_view SingleByteEncoding(std::string_view name, int (&map)[256]) {
  std::string_view usual;
  // The plain name "ISO-8859-1" is not listed, since expat reads that one itself; asked for here,
  // it gives an empty result.
  if (IsOneOf(name, {"ISO_8859-1:1987", "ISO_8859-1", "iso-ir-100", "latin1", "l1", "IBM819",
                     "CP819", "csISOLatin1"})) {
    usual = "ISO-8859-1";
  } else if (IsOneOf(name, {"ISO-8859-15", "ISO_8859-15", "Latin-9", "csISO885915"})) {
    usual = "ISO-8859-15";
  } else if (IsOneOf(name, {"windows-1252", "cswindows1252", "cp1252"})) {
    usual = "windows-1252";
  } else {
    return {};
  }
  // In ISO-8859-1 a byte's value is its character's code point: 0xE9 is U+00E9.
  for (int byte = 0; byte < 256; ++byte) map[byte] = byte;
  if (usual == "ISO-8859-15") {
    // Byte 0xA4, for one, goes from U+00A4 to U+20AC.
    for (const ByteCharacter& change : kIso8859_15Changes) map[change.Byte] = change.Character;
  } else if (usual == "windows-1252") {
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
      // Undefined bytes are copied too: at i = 1, byte 0x81 becomes kUndefinedByte instead of
      // keeping U+0081.
      map[0x80 + i] = kWindows1252High[i];
    }
  }
  // This views a string literal, so a caller may keep it after the call.
  return usual;
}

}  // namespace rumbalis::cli
