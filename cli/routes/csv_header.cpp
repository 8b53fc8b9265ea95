#include "cli/routes/csv_header.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cli/routes/csv_tokens.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {
namespace {

// What a header's field names, the words before "x" and "y".
enum class Column { kOther, kLonInWords, kLatInWords, kX, kY, kName };

bool IsBlankField(std::string_view field) {
  return field.find_first_not_of(" \t") == std::string_view::npos;
}

Column ColumnNamed(std::string_view field) {
  if (IsBlankField(field)) return Column::kOther;
  const std::size_t first = field.find_first_not_of(" \t");
  field = field.substr(first, field.find_last_not_of(" \t") + 1 - first);
  std::string name(field);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "lon" || name == "lng" || name == "long" || name == "longitude") {
    return Column::kLonInWords;
  }
  if (name == "lat" || name == "latitude") return Column::kLatInWords;
  if (name == "x") return Column::kX;
  if (name == "y") return Column::kY;
  return name == "name" ? Column::kName : Column::kOther;
}

// The fields of the first row of `line`, split at `separator`, or none when it is malformed.
class FirstRow : public CsvTokens::Receiver {
 public:
  FirstRow(std::string_view line, char separator) {
    CsvTokens tokens(separator, *this);
    if (tokens.Parse(line) != line.size() || !tokens.Finish()) fields_.clear();
  }
  void Field(std::string_view text) override {
    if (!ended_) fields_.emplace_back(text);
  }
  void RowEnd() override { ended_ = true; }
  const std::vector<std::string>& Fields() const { return fields_; }

 private:
  std::vector<std::string> fields_;
  bool ended_ = false;
};

bool HasPlaceColumns(const std::vector<std::string>& fields) {
  bool lon = false;
  bool lat = false;
  for (const std::string& field : fields) {
    const Column column = ColumnNamed(field);
    lon = lon || column == Column::kLonInWords || column == Column::kX;
    lat = lat || column == Column::kLatInWords || column == Column::kY;
  }
  return lon && lat;
}

// The one column of the kind, the one in words when there are both.
std::optional<std::size_t> OneColumn(const std::vector<std::string>& header, Column in_words,
                                     Column letter, std::string_view kind, std::size_t line) {
  for (const Column wanted : {in_words, letter}) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (ColumnNamed(header[i]) != wanted) continue;
      if (found) {
        throw RouteFileError({line, 0}, "the header has two " + std::string(kind) + " columns, " +
                                            Quoted(header[*found]) + " and " + Quoted(header[i]) +
                                            ": which is the route's is not "
                                            "known");
      }
      found = i;
    }
    if (found || wanted == letter) return found;
  }
  return {};
}

}  // namespace

char CsvSeparatorOf(std::string_view start) {
  const std::string_view line = start.substr(0, start.find('\n'));
  for (const char separator : {',', ';', '\t'}) {
    if (line.find(separator) == std::string_view::npos) continue;
    if (HasPlaceColumns(FirstRow(line, separator).Fields())) return separator;
  }
  return '\0';
}

CsvColumns CsvColumnsOf(const std::vector<std::string>& header, std::size_t line) {
  const auto lon = OneColumn(header, Column::kLonInWords, Column::kX, "longitude", line);
  const auto lat = OneColumn(header, Column::kLatInWords, Column::kY, "latitude", line);
  if (!lon || !lat) {
    throw RouteFileError({line, 0}, std::string("the header has no ") +
                                        (lon ? "latitude" : "longitude") + " column");
  }
  CsvColumns columns{header.size(), header.size(), *lon, *lat, {}, header[*lon], header[*lat]};
  while (IsBlankField(header[columns.Named - 1])) --columns.Named;
  columns.Name = OneColumn(header, Column::kName, Column::kName, "name", line);
  return columns;
}

}  // namespace rumbalis::cli
