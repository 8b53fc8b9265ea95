#include "cli/routes/csv_reader.h"

#include <string>

#include "cli/routes/csv_header.h"
#include "cli/routes/csv_tokens.h"
#include "cli/routes/decimal_coordinate.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {
namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The rows as libcsv ends them, fed one line at a time so that each row knows the line where
// it starts (a quoted field may run over several).
class CsvRoute : public CsvTokens::Receiver {
 public:
  CsvRoute(char separator, RouteVisitor& visitor) : tokens_(separator, *this), visitor_(visitor) {}

  void Read(ByteInput& input);

  void Field(std::string_view text) override;
  void RowEnd() override;

 private:
  void Feed(std::string_view piece);
  [[noreturn]] void FailAt(std::size_t parsed) const;

  CsvTokens tokens_;
  RouteVisitor& visitor_;
  std::uint64_t line_ = 1;      // of the bytes fed now
  std::size_t line_fed_ = 0;    // of that line's bytes, before them
  std::uint64_t row_line_ = 0;  // where the current row starts
  bool row_open_ = false;       // a row has started and not ended
  CsvHeader header_;
  std::optional<CsvColumns> columns_;
  std::size_t field_ = 0;  // the field that ends next, in its row
  bool blank_ = true;      // the row's fields so far are blank
  std::string lon_;
  std::string lat_;
  std::string name_;
};

void CsvRoute::Read(ByteInput& input) {
  visitor_.BeginLine();
  std::string_view chunk = input.Next();
  if (chunk.starts_with("\xEF\xBB\xBF")) chunk.remove_prefix(3);  // the byte order mark
  for (; !chunk.empty(); chunk = input.Next()) {
    while (!chunk.empty()) {
      const std::size_t end = chunk.find('\n');
      const std::size_t size = end == std::string_view::npos ? chunk.size() : end + 1;
      Feed(chunk.substr(0, size));
      chunk.remove_prefix(size);
      if (end != std::string_view::npos) {
        ++line_;
        line_fed_ = 0;
      }
    }
  }
  if (!tokens_.Finish()) {
    throw RouteFileError({row_line_, 0}, "malformed CSV: a quoted field without its closing quote");
  }
}

void CsvRoute::Feed(std::string_view piece) {
  if (!row_open_ && piece.find_first_not_of("\r\n") != std::string_view::npos) {
    row_open_ = true;
    row_line_ = line_;
  }
  const std::size_t parsed = tokens_.Parse(piece);
  if (parsed != piece.size()) FailAt(parsed);
  line_fed_ += piece.size();
}

void CsvRoute::FailAt(std::size_t parsed) const {
  throw RouteFileError({line_, line_fed_ + parsed + 1},
                       "malformed CSV: a quote where RFC 4180 has none (in a field that does not "
                       "start with one, or after a quoted field's closing quote)");
}

void CsvRoute::Field(std::string_view text) {
  if (!row_open_) {  // a row that a lone carriage return started
    row_open_ = true;
    row_line_ = line_;
  }
  const std::size_t field = field_++;
  blank_ = blank_ && IsBlank(text);
  if (!columns_) {
    header_.Add(text);
    return;
  }
  if (field == columns_->Lon) lon_.assign(text);
  if (field == columns_->Lat) lat_.assign(text);
  if (field == columns_->Name) name_.assign(text);
}

void CsvRoute::RowEnd() {
  const std::size_t fields = field_;
  const bool blank = blank_;
  field_ = 0;
  blank_ = true;
  row_open_ = false;
  if (!columns_) {
    columns_ = header_.Columns(row_line_);
    return;
  }
  if (blank) return;
  const FilePosition at{row_line_, 0};
  if (fields < columns_->Named || fields > columns_->Count) {
    std::string message = "a row of " + std::to_string(fields) +
                          (fields == 1 ? " field" : " fields") + ", where the header has " +
                          std::to_string(columns_->Count);
    if (columns_->Named < columns_->Count) {
      message += " (" + std::to_string(columns_->Named) + " named)";
    }
    throw RouteFileError(at, message);
  }
  const std::string_view lon =
      DecimalCoordinate(lon_, at, "the " + Quoted(columns_->LonHeader) + " field");
  const std::string_view lat =
      DecimalCoordinate(lat_, at, "the " + Quoted(columns_->LatHeader) + " field");
  visitor_.LinePoint({lon, lat, columns_->Name ? std::string_view(name_) : "", row_line_});
}

}  // namespace

void ReadCsvRoute(char separator, ByteInput& input, RouteVisitor& visitor) {
  CsvRoute(separator, visitor).Read(input);
}

}  // namespace rumbalis::cli
