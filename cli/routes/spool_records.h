// Records of numbers and texts appended to SpooledBytes and read back in order, so that what a
// reading must keep for later takes the memory of its bound whatever its amount. A number is 7
// bits a byte, the lowest first, the high bit set on all but the last; a text is its length,
// then its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/spooled_bytes.h"

namespace rumbalis::cli {

class RecordWriter {
 public:
  explicit RecordWriter(SpooledBytes& bytes) : bytes_(bytes) {}

  void Byte(unsigned char byte) { record_ += static_cast<char>(byte); }
  void Number(std::uint64_t number);
  void Text(std::string_view text);
  // Appends the record made since the last End.
  void End();

 private:
  SpooledBytes& bytes_;
  std::string record_;
};

// Reads the records back; a record may run across the spool's chunks. Raises InputError when
// the bytes end inside a record.
class RecordReader {
 public:
  explicit RecordReader(SpooledBytes& bytes) : bytes_(bytes) {}

  bool AtEnd() {
    if (chunk_.empty()) chunk_ = bytes_.Next();
    return chunk_.empty();
  }
  unsigned char Byte() {
    if (AtEnd()) EndsEarly();
    const auto byte = static_cast<unsigned char>(chunk_.front());
    chunk_.remove_prefix(1);
    return byte;
  }
  std::uint64_t Number();
  void Text(std::string& text);

 private:
  [[noreturn]] static void EndsEarly();

  SpooledBytes& bytes_;
  std::string_view chunk_;
};

}  // namespace rumbalis::cli
