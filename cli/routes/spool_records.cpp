/*
 * Packs numbers and texts into bytes and unpacks them again. The bytes carry no types and no
 * record marks, so reading must ask for the same sequence of Byte, Number and Text as was written.
 * Short pieces wait in record_ until End or a long text sends them on.
 */
#include "cli/routes/spool_records.h"

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

// A longer text goes to the spool on its own rather than through the record: memory stays
// that of short texts.
constexpr std::size_t kLongText = 256;

}  // namespace

void RecordWriter::Number(std::uint64_t number) {
  // 300 becomes 0xAC 0x02: its low seven bits, 0x2C, with the high bit set, then 2.
  for (; number >= 0x80; number >>= 7) record_ += static_cast<char>((number & 0x7F) | 0x80);
  record_ += static_cast<char>(number);
}

void RecordWriter::Text(std::string_view text) {
  Number(text.size());
  if (text.size() < kLongText) {
    record_.append(text);
    return;
  }
  // The pending bytes, this text's length among them, must go before the text to keep the order.
  bytes_.Append(record_);
  bytes_.Append(text);
  record_.clear();
}

void RecordWriter::End() {
  bytes_.Append(record_);
  record_.clear();
}

void RecordReader::EndsEarly() {
  throw InputError("a temporary file of the route's points ends early");
}

std::uint64_t RecordReader::Number() {
  std::uint64_t number = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char byte = Byte();
    number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return number;
  }
}

void RecordReader::Text(std::string& text) {
  text.clear();
  for (std::uint64_t left = Number(); left > 0;) {
    // AtEnd also fetches the next chunk once this one is used up, so a text may span several.
    if (AtEnd()) EndsEarly();
    const std::size_t piece = left < chunk_.size() ? left : chunk_.size();
    text.append(chunk_.substr(0, piece));
    chunk_.remove_prefix(piece);
    left -= piece;
  }
}

}  // namespace rumbalis::cli
