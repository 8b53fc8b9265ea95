/*
 * Splits the input into JSON texts and calls read_text for each, once the blanks and separators
 * before it have passed the rules. The first character that is not blank settles for the whole
 * input which rules hold. read_text must take its text to the end, as the loop goes on from where
 * the stream then stands.
 */
#include "cli/routes/json_sequence.h"

namespace rumbalis::cli {
namespace {

[[noreturn]] void Fail(const JsonStream& stream, const char* what) {
  throw RouteFileError(stream.NextPosition(), what);
}

}  // namespace

void ForEachJsonText(JsonStream& stream, const std::function<void()>& read_text) {
  stream.SkipBlanks();
  const bool separated = stream.Peek() == kJsonRecordSeparator;
  for (bool first = true;; first = false) {
    bool line_feed = stream.SkipBlanks();
    bool separator = false;
    // Several separators in a row count as one, and a line feed on either side of them counts.
    while (stream.Peek() == kJsonRecordSeparator) {
      stream.Take();
      separator = true;
      line_feed = stream.SkipBlanks() || line_feed;
    }
    // Tested before the rules, so blanks or separators after the last text do no harm, and an
    // empty input makes no call.
    if (stream.AtEnd()) return;
    if (separated && !separator) {
      Fail(stream,
           "malformed JSON: a second JSON text after one record separator (0x1E): a text "
           "sequence puts one before each text");
    }
    if (!separated && separator) {
      Fail(stream,
           "malformed JSON: a record separator (0x1E) before a JSON text, in a sequence whose "
           "first text has none");
    }
    if (!separated && !first && !line_feed) {
      Fail(stream,
           "malformed JSON: more after the JSON text ends, on the same line (newline-delimited "
           "GeoJSON puts each text on a line of its own)");
    }
    read_text();
  }
}

}  // namespace rumbalis::cli
