// CalculateSegment on five arbitrary texts: the start longitude, start latitude, arrival
// longitude and arrival latitude, each ended by a backslash and one more byte ("\\" stands for
// a backslash inside a text), then the marker name, the rest of the input.
//
// Checked: the results reach the output in their order (ClearCodeList, ShowDistance,
// ShowMarkerCount, ShowDirection, then ExpectCodeLines and AddCodeLine per marker), the texts
// are well formed and agree with each other, the marked pieces of each line are its own, the
// markers lie between the two points, and only an overflow or an invalid operation on an
// infinite coordinate escapes, with the floating-point settings back in force. A long list is
// cut after kLineCap lines to keep each input fast.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic/float_environment.h"
#include "core/arithmetic/math_error.h"
#include "core/segment/calculate_segment.h"
#include "core/segment/internal/list_markers.h"
#include "core/text/format_text.h"
#include "core/text/parse_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using rumbalis::Extended;

constexpr std::uint32_t kLineCap = 1000;

struct LineCapReached {};

Extended ReadNumber(std::string_view text) {
  const rumbalis::RealTextValue read = rumbalis::ParseRealText(text);
  FUZZ_CHECK(read.ErrorPosition == 0);
  return read.Value;
}

// A coordinate as the calculation stores it: empty when reading or storing it overflows.
std::optional<double> StoredCoordinate(std::string_view text) {
  try {
    const Extended value = rumbalis::ParseRealText(text).Value;
    if (IsFinite(value) && Abs(value) > std::numeric_limits<double>::max()) {
      return std::nullopt;
    }
    return static_cast<double>(value);
  } catch (const rumbalis::EOverflow&) {
    return std::nullopt;
  }
}

// A marker coordinate lies between the two ends, within what its text can show: half a unit of
// the fifth decimal, or the two digits of the exponent form.
void CheckBetween(std::string_view text, double start, double arrival) {
  const Extended value = ReadNumber(text);
  const Extended low = std::min(start, arrival);
  const Extended high = std::max(start, arrival);
  const Extended reach = std::max(Abs(low), Abs(high));
  const Extended tolerance =
      text.find('E') != std::string_view::npos ? reach / 5 : 0.5e-5 + reach * 1e-16;
  FUZZ_CHECK(value >= low - tolerance && value <= high + tolerance);
}

class Recorder : public rumbalis::SegmentOutput {
 public:
  Recorder(std::string_view name, double startLon, double startLat, double arrivalLon,
           double arrivalLat)
      : name_(name),
        startLon_(startLon),
        startLat_(startLat),
        arrivalLon_(arrivalLon),
        arrivalLat_(arrivalLat) {}

  void ClearCodeList() override { Step(0); }

  void ShowDistance(std::string_view text) override {
    Step(1);
    CheckLength(text, 6);
    // Never negative; infinite for an infinite longitude.
    const std::string_view body = text.substr(text.find_first_not_of(' '));
    FUZZ_CHECK(body == "+Inf" || (!body.starts_with('-') && !ReadNumber(body).SignBit()));
    wholeKm_ = rumbalis::ParseIntegerText(text).Value;
  }

  void ShowMarkerCount(std::string_view text) override {
    Step(2);
    // Four markers per whole kilometre shown in the distance, in 32 bits.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(wholeKm_) * 4u);
    FUZZ_CHECK(text == rumbalis::FormatIntegerText(count, 6));
    const bool listed = wholeKm_ >= 0 && wholeKm_ <= rumbalis::kLargestListedWholeKm;
    expectedLines_ = listed && count >= 2 ? static_cast<std::uint32_t>(count) - 1 : 0;
  }

  void ShowDirection(std::string_view text) override {
    Step(3);
    CheckLength(text, 3);
    const Extended degrees = ReadNumber(text);
    FUZZ_CHECK(text[0] != '-' && degrees >= 0 && degrees <= 360);
  }

  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override {
    Step(4);
    FUZZ_CHECK(count == expectedLines_ && count > 0);
    firstLineLength_ = first_line_length;
  }

  void AddCodeLine(const rumbalis::CodeLine& code_line) override {
    Step(5);
    const std::string_view line = code_line.Text;
    const std::uint32_t index = ++lines_;
    FUZZ_CHECK(index <= expectedLines_);
    FUZZ_CHECK(index > 1 || line.size() == firstLineLength_);
    // Marker ( LON LAT NAMEindex 2 ), where a positive number in the exponent form starts with
    // a blank of its own.
    constexpr std::string_view kStart = "Marker ( ";
    const std::string ending = std::string(name_) + std::to_string(index) + " 2 )";
    FUZZ_CHECK(line.starts_with(kStart) && line.ends_with(ending));
    const std::size_t lon_end = line.find(' ', kStart.size() + 1);
    const std::size_t lat_end = line.find(' ', lon_end + 2);
    FUZZ_CHECK(lat_end + 1 + ending.size() == line.size());
    CheckBetween(line.substr(kStart.size(), lon_end - kStart.size()), startLon_, arrivalLon_);
    CheckBetween(line.substr(lon_end + 1, lat_end - lon_end - 1), startLat_, arrivalLat_);
    // The marked pieces are the line's own, and the coordinates as plain as said.
    FUZZ_CHECK(std::string("Marker ( ") + std::string(code_line.Lon) + " " +
                   std::string(code_line.Lat) + " " + std::string(code_line.Name) +
                   std::string(code_line.Index) + " 2 )" ==
               line);
    FUZZ_CHECK(code_line.Index == std::to_string(index) && code_line.Name == name_);
    FUZZ_CHECK(code_line.PlainCoordinates ==
               (code_line.Lon.find_first_not_of("-0123456789.") == std::string_view::npos &&
                code_line.Lat.find_first_not_of("-0123456789.") == std::string_view::npos));
    if (index == kLineCap) throw LineCapReached();
  }

  int stage() const { return stage_; }
  std::uint32_t lines() const { return lines_; }
  std::uint32_t expectedLines() const { return expectedLines_; }

 private:
  // The calls come in order; only AddCodeLine repeats.
  void Step(int step) {
    FUZZ_CHECK(step == stage_ + 1 || (step == 5 && stage_ == 5));
    stage_ = step;
  }

  static void CheckLength(std::string_view text, std::size_t width) {
    FUZZ_CHECK(text.size() >= width && text.size() <= rumbalis::kMaxNumberTextLength);
  }

  std::string_view name_;
  double startLon_, startLat_, arrivalLon_, arrivalLat_;
  int stage_ = -1;  // the last call made: 0 ClearCodeList ... 4 ExpectCodeLines, 5 AddCodeLine
  std::int32_t wholeKm_ = 0;
  std::uint32_t expectedLines_ = 0;
  std::uint32_t lines_ = 0;
  std::size_t firstLineLength_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::string startLon = provider.ConsumeRandomLengthString();
  const std::string startLat = provider.ConsumeRandomLengthString();
  const std::string arrivalLon = provider.ConsumeRandomLengthString();
  const std::string arrivalLat = provider.ConsumeRandomLengthString();
  const std::string name = provider.ConsumeRemainingBytesAsString();

  const std::optional<double> coordinates[] = {
      StoredCoordinate(startLon), StoredCoordinate(startLat), StoredCoordinate(arrivalLon),
      StoredCoordinate(arrivalLat)};
  const bool all_stored = std::all_of(std::begin(coordinates), std::end(coordinates),
                                      [](const std::optional<double>& c) { return c.has_value(); });
  const bool any_infinite =
      all_stored && std::any_of(std::begin(coordinates), std::end(coordinates),
                                [](const std::optional<double>& c) { return std::isinf(*c); });

  Recorder recorder(name, coordinates[0].value_or(0), coordinates[1].value_or(0),
                    coordinates[2].value_or(0), coordinates[3].value_or(0));
  try {
    rumbalis::CalculateSegment({startLon, startLat, arrivalLon, arrivalLat, name}, recorder);
    FUZZ_CHECK(all_stored && recorder.stage() >= 3);
    FUZZ_CHECK(recorder.lines() == recorder.expectedLines());
  } catch (const LineCapReached&) {
    FUZZ_CHECK(recorder.expectedLines() > kLineCap);
  } catch (const rumbalis::EOverflow&) {
    // A coordinate that cannot be stored stops the run before the code list is touched.
    FUZZ_CHECK(all_stored == (recorder.stage() >= 0));
  } catch (const rumbalis::EInvalidOp&) {
    FUZZ_CHECK(any_infinite && recorder.stage() >= 0);
  }
  FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());
  return 0;
}
