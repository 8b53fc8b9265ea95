/*
 * Finds which columns of a CSV header hold the longitude, the latitude and the name.
 * CsvSeparatorOf parses the first line with one separator after another; each FirstRow passes the
 * fields to a CsvHeader, which sorts them by kind as they come. Repeated columns are only counted
 * at that stage, so they do not stop the search for a separator; Columns raises the error for them
 * later, when it has a line number to report.
 */
#include "cli/routes/csv_header.h"

#include "cli/routes/ascii_case.h"
#include "cli/routes/csv_tokens.h"
#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {
namespace {

// What a header's field names: kinds of column, the words before "x" and "y".
enum Column : std::size_t { kOther, kLonInWords, kLatInWords, kX, kY, kName };

std::string_view WithoutBlanks(std::string_view field) {
  const std::size_t first = field.find_first_not_of(" \t");
  // For a field of blanks alone, substr would throw, since its start would be npos.
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(" \t") + 1 - first);
}

Column ColumnNamed(std::string_view field) {
  field = WithoutBlanks(field);
  constexpr std::size_t kLongestName = 9;  // "longitude"
  // A longer field can match no name below, so it is ruled out before a lowercase copy is made.
  if (field.size() > kLongestName) return kOther;
  const std::string name = AsciiLowercase(field);
  if (name == "lon" || name == "lng" || name == "long" || name == "longitude") return kLonInWords;
  if (name == "lat" || name == "latitude") return kLatInWords;
  if (name == "x") return kX;
  if (name == "y") return kY;
  return name == "name" ? kName : kOther;
}

// The header that the first row of `line` is, split at `separator`; an empty one when the
// line is malformed.
class FirstRow : public CsvTokens::Receiver {
 public:
  FirstRow(std::string_view line, char separator) {
    CsvTokens tokens(separator, *this);
    // Parse reports the fields to Field and RowEnd while this constructor runs, so the header is
    // complete, or emptied again, once the object exists.
    if (tokens.Parse(line) != line.size() || !tokens.Finish()) header_ = {};
  }
  void Field(std::string_view text) override {
    if (!ended_) header_.Add(text);
  }
  void RowEnd() override { ended_ = true; }
  const CsvHeader& Header() const { return header_; }

 private:
  CsvHeader header_;
  bool ended_ = false;
};

}  // namespace

char CsvSeparatorOf(std::string_view start) {
  const std::string_view line = start.substr(0, start.find('\n'));
  for (const char separator : {',', ';', '\t'}) {
    if (line.find(separator) == std::string_view::npos) continue;
    // Finding the separator in the line is not enough: "lon;lat;name, short" split at the comma
    // gives "lon;lat;name" and " short", which name no place, so the semicolon is tried next.
    if (FirstRow(line, separator).Header().NamesThePlace()) return separator;
  }
  return '\0';
}

void CsvHeader::Add(std::string_view field) {
  const std::size_t at = count_++;
  // count_ is already raised here, so named_ is one past the last field that has text: "lon,lat,,"
  // ends with count_ 4 and named_ 2.
  if (!WithoutBlanks(field).empty()) named_ = count_;
  Found& found = found_[ColumnNamed(field)];
  // Count goes on rising after At is full, so that further repeats are still counted but not
  // stored.
  if (found.Count < found.At.size()) {
    found.At[found.Count] = at;
    found.Header[found.Count].assign(field);
  }
  ++found.Count;
}

bool CsvHeader::NamesThePlace() const {
  // The two ways of naming may mix: "lon" with "y" is enough.
  return found_[kLonInWords].Count + found_[kX].Count > 0 &&
         found_[kLatInWords].Count + found_[kY].Count > 0;
}

// The one column of the kind, the one in words when there are both; null when there is none.
const CsvHeader::Found* CsvHeader::OneOf(std::size_t in_words, std::size_t letter,
                                         std::string_view kind, std::uint64_t line) const {
  // The order gives words precedence: in "x,y,lon,lat" the columns taken are 2 and 3, and a
  // repeated "x" beside one "lon" is never looked at, so it raises nothing.
  for (const std::size_t wanted : {in_words, letter}) {
    const Found& found = found_[wanted];
    if (found.Count > 1) {
      throw RouteFileError({line, 0}, "the header has two " + std::string(kind) + " columns, " +
                                          Quoted(found.Header[0]) + " and " +
                                          Quoted(found.Header[1]) +
                                          ": which is the route's is not known");
    }
    if (found.Count == 1) return &found;
  }
  return nullptr;
}

CsvColumns CsvHeader::Columns(std::uint64_t line) const {
  const Found* lon = OneOf(kLonInWords, kX, "longitude", line);
  const Found* lat = OneOf(kLatInWords, kY, "latitude", line);
  if (!lon || !lat) {
    // When both are absent, the message names the longitude.
    throw RouteFileError({line, 0}, std::string("the header has no ") +
                                        (lon ? "latitude" : "longitude") + " column");
  }
  // A name has no second spelling, so the same kind is passed twice; unlike the other two, this
  // column may be absent.
  const Found* name = OneOf(kName, kName, "name", line);
  return {count_,
          named_,
          lon->At[0],
          lat->At[0],
          name ? std::optional<std::size_t>(name->At[0]) : std::nullopt,
          std::string(WithoutBlanks(lon->Header[0])),
          std::string(WithoutBlanks(lat->Header[0]))};
}

}  // namespace rumbalis::cli
