#include "cli/routes/route_spool.h"

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

// A record is its kind, with kSameName when the point's name is the previous point's; then,
// for a point, the step from the previous point's line and each text (its length, then its
// bytes), the name left out when it is the same. Numbers are 7 bits a byte, the lowest first,
// the high bit set on all but the last.
constexpr unsigned char kBeginLine = 0;
constexpr unsigned char kLinePoint = 1;
constexpr unsigned char kLoosePoint = 2;
constexpr unsigned char kKind = 3;
constexpr unsigned char kSameName = 4;

// A longer text goes to the spool on its own rather than through the record, and a longer
// name is not kept to compare with the next one: memory stays that of short texts.
constexpr std::size_t kLongText = 256;

// The records read back from the spool's chunks; a record may run across chunks.
class RecordReader {
 public:
  explicit RecordReader(SpooledBytes& bytes) : bytes_(bytes) {}

  bool AtEnd() {
    if (chunk_.empty()) chunk_ = bytes_.Next();
    return chunk_.empty();
  }
  unsigned char Byte() {
    if (AtEnd()) throw InputError("a temporary file of the route's points ends early");
    const auto byte = static_cast<unsigned char>(chunk_.front());
    chunk_.remove_prefix(1);
    return byte;
  }
  std::uint64_t Number() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char byte = Byte();
      number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return number;
    }
  }
  void Text(std::string& text) {
    text.clear();
    for (std::uint64_t left = Number(); left > 0;) {
      if (AtEnd()) Byte();  // raises
      const std::size_t piece = left < chunk_.size() ? left : chunk_.size();
      text.append(chunk_.substr(0, piece));
      chunk_.remove_prefix(piece);
      left -= piece;
    }
  }

 private:
  SpooledBytes& bytes_;
  std::string_view chunk_;
};

}  // namespace

void RouteSpool::BeginLine() {
  bytes_.Append(std::string_view("\0", 1));
}

void RouteSpool::LinePoint(const RoutePoint& point) {
  Record(kLinePoint, point);
}

void RouteSpool::LoosePoint(const RoutePoint& point) {
  Record(kLoosePoint, point);
}

void RouteSpool::Record(unsigned char kind, const RoutePoint& point) {
  const bool same_name = has_last_name_ && point.Name == last_name_;
  record_.assign(1, static_cast<char>(same_name ? kind | kSameName : kind));
  AppendNumber(point.Line - last_line_);  // modulo 2^64, as it is read back
  AppendText(point.Lon);
  AppendText(point.Lat);
  if (!same_name) {
    AppendText(point.Name);
    has_last_name_ = point.Name.size() < kLongText;
    last_name_.assign(has_last_name_ ? point.Name : std::string_view());
  }
  last_line_ = point.Line;
  bytes_.Append(record_);
}

void RouteSpool::AppendNumber(std::uint64_t number) {
  for (; number >= 0x80; number >>= 7) record_ += static_cast<char>((number & 0x7F) | 0x80);
  record_ += static_cast<char>(number);
}

void RouteSpool::AppendText(std::string_view text) {
  AppendNumber(text.size());
  if (text.size() < kLongText) {
    record_.append(text);
    return;
  }
  bytes_.Append(record_);
  bytes_.Append(text);
  record_.clear();
}

void RouteSpool::Replay(RouteVisitor& visitor) {
  RecordReader reader(bytes_);
  std::string lon;
  std::string lat;
  std::string name;
  std::uint64_t line = 0;
  while (!reader.AtEnd()) {
    const unsigned char kind = reader.Byte();
    if ((kind & kKind) == kBeginLine) {
      visitor.BeginLine();
      continue;
    }
    line += reader.Number();
    reader.Text(lon);
    reader.Text(lat);
    if (!(kind & kSameName)) reader.Text(name);
    const RoutePoint point{lon, lat, name, line};
    (kind & kKind) == kLinePoint ? visitor.LinePoint(point) : visitor.LoosePoint(point);
  }
}

}  // namespace rumbalis::cli
