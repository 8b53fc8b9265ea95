// The calculation as the page's script calls it. The script writes the five field texts, as
// UTF-8, into the input area, runs Calculate, then reads what it showed: each value through a
// pointer and a length, the code list as one text with the starts of its lines.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/arithmetic/error_message.h"
#include "core/segment/calculate_segment.h"
#include "ui/error_text.h"
#include "web/page_output.h"

namespace {

using rumbalis::web::PageOutput;

// The script reads these numbers; web/src/calculation.js gives them the same names.
enum ShownText : std::uint32_t { kDistance = 0, kMarkerCount = 1, kDirection = 2, kError = 3 };

struct PageRun {
  std::vector<char> input;
  PageOutput output;
  std::optional<std::string> error;  // with its full stop, when the run ended at an error
};

PageRun& Run() {
  static PageRun run;
  return run;
}

const std::string* ShownOrNull(std::uint32_t which) {
  PageRun& run = Run();
  switch (which) {
    case kDistance:
      return run.output.Distance() ? &*run.output.Distance() : nullptr;
    case kMarkerCount:
      return run.output.MarkerCount() ? &*run.output.MarkerCount() : nullptr;
    case kDirection:
      return run.output.Direction() ? &*run.output.Direction() : nullptr;
    case kError:
      return run.error ? &*run.error : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" {

// Room for `bytes` bytes of input, valid until the next call.
EMSCRIPTEN_KEEPALIVE char* RumbalisInputArea(std::uint32_t bytes) {
  std::vector<char>& input = Run().input;
  input.assign(bytes, '\0');
  return input.data();
}

// Calculate on the texts in the input area, one after the other: start longitude and latitude,
// arrival longitude and latitude, marker name, of the given lengths in bytes. Returns 1 when the
// run ended at an error (RumbalisShownText(3) is then its message), 0 otherwise.
EMSCRIPTEN_KEEPALIVE int RumbalisCalculate(std::uint32_t start_lon, std::uint32_t start_lat,
                                           std::uint32_t arrival_lon, std::uint32_t arrival_lat,
                                           std::uint32_t marker_name) {
  PageRun& run = Run();
  run.output.Reset();
  run.error.reset();
  std::string_view rest(run.input.data(), run.input.size());
  auto take = [&rest](std::uint32_t length) {
    const std::string_view text = rest.substr(0, length);
    rest.remove_prefix(text.size());
    return text;
  };
  const rumbalis::SegmentTexts texts{take(start_lon), take(start_lat), take(arrival_lon),
                                     take(arrival_lat), take(marker_name)};
  // As the window runs a command: the lines made before an error are shown too, unless they
  // cannot be shown whole.
  std::exception_ptr error;
  try {
    rumbalis::CalculateSegment(texts, run.output);
  } catch (...) {
    error = std::current_exception();
  }
  try {
    run.output.Finish();
  } catch (...) {
    run.output.DropLines();
    if (!error) error = std::current_exception();
  }
  if (!error) return 0;
  run.error = rumbalis::WithFullStop(rumbalis::ErrorText(error));
  return 1;
}

// Runs Calculate once on a segment of 15,999 markers with working values of its own, its list
// left for the script to read as after RumbalisCalculate: the browser compiles the busy code of
// the calculation, and of the script's reading, at its best before the first click instead of
// during it. What the window shows does not change.
EMSCRIPTEN_KEEPALIVE void RumbalisWarmUp() {
  PageRun& run = Run();
  run.output.Reset();
  run.error.reset();
  rumbalis::SegmentValues values;
  rumbalis::CalculateSegment({"0", "0", "0", "36", "P"}, run.output, values);
  run.output.Finish();
}

// Whether the run emptied the code list (every run that read its texts does).
EMSCRIPTEN_KEEPALIVE int RumbalisListCleared() {
  return Run().output.ListCleared() ? 1 : 0;
}

// A text the run showed (see ShownText), or a null pointer when the run did not get that far.
EMSCRIPTEN_KEEPALIVE const char* RumbalisShownText(std::uint32_t which) {
  const std::string* text = ShownOrNull(which);
  return text == nullptr ? nullptr : text->data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t RumbalisShownTextLength(std::uint32_t which) {
  const std::string* text = ShownOrNull(which);
  return text == nullptr ? 0 : static_cast<std::uint32_t>(text->size());
}

// The code list: its UTF-8 text, every line followed by a carriage return and a line feed.
EMSCRIPTEN_KEEPALIVE const char* RumbalisListText() {
  return Run().output.ListText().data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t RumbalisListTextLength() {
  return static_cast<std::uint32_t>(Run().output.ListText().size());
}

// The lines' starts in the decoded text, in UTF-16 code units, then the text's end: one entry
// more than there are lines.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* RumbalisLineStarts() {
  return Run().output.LineStarts().data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t RumbalisLineStartCount() {
  return static_cast<std::uint32_t>(Run().output.LineStarts().size());
}

// Gives back the memory of the run's list once the script has taken it.
EMSCRIPTEN_KEEPALIVE void RumbalisReleaseList() {
  Run().output.Reset();
}

}  // extern "C"
